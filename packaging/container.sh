# The Debian 13 container: every Windows step runs in it (MinGW-w64, CMake, Ninja, NSIS, Debian
# 13's Qt host tools, the same version as the Qt for Windows built from its sources, and Wine
# 10), and the .deb is installed into it to be checked on the next Debian release
# (check_deb_debian13.sh). Sourced, not run; needs $root, the clone's folder.
#
# ensure_container makes it once per machine with debootstrap, from the Debian mirror this
# machine's own apt sources name, into a cache folder outside the clone keyed by what is in it.
# It is made beside that folder and marked complete only once whole, so a failed or
# interrupted make never looks complete. in_container runs a command in it as root: in a mount
# and process namespace of its own over a throwaway layer, so the cached tree stays as it was
# made, and every mount and every process (Xvfb, wineserver) ends with the command, however
# it ends. The clone and the cache are bound into it at their own paths.

source "$root/packaging/made_once.sh"

CONTAINER_SUITE=trixie
# The container's packages (this machine's own are in scripts/common.sh): everything the
# Windows build and its tests run, and what the .deb's check runs beside the .deb's own.
CONTAINER_PACKAGES=(
  cmake ninja-build g++-mingw-w64-x86-64-posix nsis  # the cross build and the installer
  qt6-base-dev qt6-translations-l10n dpkg-dev        # Qt's host tools and Turkish texts; sources
  googletest                                         # the core tests, built for Windows
  libz-mingw-w64-dev                                 # zlib for qpdf's library for Windows
  wine wine64 xvfb xauth xdotool xclip x11-utils     # running it on a virtual X server
  imagemagick python3 python3-pefile locales         # the end-to-end tests
  poppler-utils                                      # reading the offer's PDF back
  cups-daemon cups-server-common cups-client         # a test's own print queue, which Wine
  cups-core-drivers ghostscript                      # prints to; its PostScript read back
  fonts-wine fonts-liberation2                       # Wine's own Windows faces; a metric twin
)
# The folder of what is made once per machine and kept outside the clone: the container, and
# Qt and qpdf for Windows (qt.sh and qpdf.sh, which run in the container and are given this
# folder as AGIRLIK_CACHE).
CONTAINER_CACHE=${AGIRLIK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/agirlik}

# The machine's own Debian mirror for the release ("main") or its security suite ("security"),
# from its apt sources in either format.
debian_mirror() {
  local want=$1
  cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk -v want="$want" '
    BEGIN { RS = "" }
    { uri = ""; suites = ""
      n = split($0, lines, "\n")
      for (i = 1; i <= n; i++) {
        if (lines[i] ~ /^URIs:/) { split(lines[i], w, " "); uri = w[2] }
        if (lines[i] ~ /^Suites:/) suites = lines[i]
      }
      if (uri != "" && ((want == "security") == (suites ~ /-security/))) { print uri; exit } }'
  [ -f /etc/apt/sources.list ] && awk -v want="$want" '
    $1 == "deb" && ((want == "security") == ($3 ~ /-security/)) { print $2; exit }' \
    /etc/apt/sources.list
  return 0
}

# The container's apt sources: the release, its updates and its security suite, binaries and
# sources (Qt for Windows is built from the security-patched source package).
container_sources() {
  local main security
  main=$(debian_mirror main | head -1)
  security=$(debian_mirror security | head -1)
  [ -n "$main" ] || { echo "No Debian mirror in this machine's apt sources." >&2; return 1; }
  local type
  for type in deb deb-src; do
    echo "$type $main $CONTAINER_SUITE main"
    echo "$type $main $CONTAINER_SUITE-updates main"
    [ -z "$security" ] || echo "$type $security $CONTAINER_SUITE-security main"
  done
}

# Prints the folder the container is (or will be) made in.
container_dir() {
  local key
  key=$( { echo "format 1"; container_sources; printf '%s\n' "${CONTAINER_PACKAGES[@]}"; } \
         | sha256sum | cut -c1-16)
  echo "$CONTAINER_CACHE/debian13-$key"
}

# Makes the container unless the cache holds it already.
ensure_container() {
  local dir work
  dir=$(container_dir)
  if made "$dir"; then
    echo "Debian 13 for the Windows build: $dir (cached)"
    refresh_container "$dir"
    return 0
  fi
  command -v debootstrap >/dev/null || { echo "The container needs debootstrap." >&2; return 1; }
  work="$dir.making"
  echo "Making a Debian 13 for the Windows build (once per machine, about 6 minutes):"
  echo "  $dir"
  rm -rf "$work" && mkdir -p "$work"
  # debootstrap checks every package against the release's signed index.
  debootstrap --variant=minbase "$CONTAINER_SUITE" "$work/root" "$(debian_mirror main | head -1)" \
    >"$work/debootstrap.log" 2>&1 \
    || { tail -20 "$work/debootstrap.log"; echo "debootstrap failed: $work/debootstrap.log" >&2
         return 1; }
  # Its apt sources, by their places inside the new tree: ours alone.
  (cd "$work/root" && container_sources >etc/apt/sources.list && rm -f etc/apt/sources.list.d/*)
  _container_exec "$work/root" "" sh -c \
    "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
       --no-install-recommends ${CONTAINER_PACKAGES[*]} >/dev/null && apt-get clean" \
    || { echo "Installing the container's packages failed." >&2; return 1; }
  rm -rf "$dir"
  mv "$work/root" "$dir"
  rm -rf "$work"
  mark_made "$dir"
  echo "Debian 13 for the Windows build: $dir"
}

# Debian's updates, security fixes among them, reach the container once a day: its packages are
# upgraded in place. A new version of Qt's host tools gives a new Qt for Windows (qt.sh), built
# from the same updated source package, so a Debian security fix of qt6-base reaches the
# installer on the next run after it is published. An upgrade that fails or is interrupted
# leaves the container unmarked, and it is made afresh.
refresh_container() {
  local dir=$1
  ! made_within "$dir" 1440 || return 0
  echo "Taking Debian 13's updates into the container"
  unmark_made "$dir"
  _container_exec "$dir" "" sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
      apt-get upgrade -y -qq >/dev/null && apt-get clean" \
    || { echo "Updating the container failed; the next run makes it afresh." >&2; return 1; }
  mark_made "$dir"
}

# in_container COMMAND [ARGUMENT...]: runs a command in the container, in the current folder
# (which must be below the clone or the cache), as root, with a clean environment but for
# CI and the project's own AGIRLIK_ variables. What it writes outside the clone and the cache
# is thrown away with it, but for /tmp, which is the machine's own.
in_container() {
  local dir layer status=0
  dir=$(container_dir)
  made "$dir" || { echo "The container is not made: ensure_container" >&2; return 1; }
  layer=$(mktemp -d "${TMPDIR:-/tmp}/agirlik-layer.XXXXXX")
  mkdir -p "$layer/upper" "$layer/work" "$layer/root"
  _container_exec "$dir" "$layer" "$@" || status=$?
  rm -rf "$layer"
  return "$status"
}

# _container_exec ROOT LAYER COMMAND...: the namespace, the mounts and the chroot. With a
# LAYER folder, ROOT is the lower layer of an overlay whose changes go to LAYER.
_container_exec() {
  local tree=$1 layer=$2
  shift 2
  local -a pass=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
                 LANG=C.UTF-8 TERM="${TERM:-dumb}" "CI=${CI:-}")
  local var
  for var in $(compgen -e | grep '^AGIRLIK_' || true); do pass+=("$var=${!var}"); done
  pass+=("AGIRLIK_CACHE=$CONTAINER_CACHE")
  local cwd=/
  [[ $PWD/ == "$root"/* || $PWD/ == "$CONTAINER_CACHE"/* ]] && cwd=$PWD
  mkdir -p "$CONTAINER_CACHE"
  # The new process namespace ends every process left inside when the command ends (--fork:
  # the command's shell is its first process; --kill-child: a killed unshare takes it along).
  unshare --mount --pid --fork --kill-child --propagation private \
    /bin/bash -euc '
      tree=$1 layer=$2 clone=$3 cache=$4 cwd=$5 vars=$6; shift 6
      if [ -n "$layer" ]; then
        mount -t overlay overlay -o "lowerdir=$tree,upperdir=$layer/upper,workdir=$layer/work" \
          "$layer/root"
        tree=$layer/root
      fi
      mount -t proc proc "$tree/proc"
      mount --rbind /sys "$tree/sys"
      mount --rbind /dev "$tree/dev"
      # The host /tmp: an X server takes its display number by a lock file there and by a socket
      # of the host network, so servers inside and outside must see the same ones.
      mount --bind /tmp "$tree/tmp"
      mount -t tmpfs tmpfs "$tree/run"
      cp /etc/resolv.conf "$tree/etc/resolv.conf" 2>/dev/null || true
      for bound in "$clone" "$cache"; do
        mkdir -p "$tree$bound" && mount --bind "$bound" "$tree$bound"
      done
      exec chroot "$tree" /usr/bin/env -i "${@:1:vars}" /bin/sh -c '\''cd "$0" && exec "$@"'\'' \
        "$cwd" "${@:vars+1}"
    ' _ "$tree" "$layer" "$root" "$CONTAINER_CACHE" "$cwd" "${#pass[@]}" "${pass[@]}" "$@"
}
