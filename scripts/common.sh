# Shared by scripts/run, scripts/test and scripts/windows: installs the Debian packages that are
# missing, then configures and builds the project. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# This machine's packages: every one the build, the program and the tests need here (the
# Debian 13 container's own are in packaging/container.sh).
PACKAGES=(
  g++ cmake ninja-build locales             # compiler, build, a Turkish locale for the tests
  libgtest-dev libbenchmark-dev             # tests and benchmarks of the core
  qt6-base-dev qt6-translations-l10n        # the window, and Qt's own Turkish texts
  libfontconfig-dev                         # reading the font configuration early
  libqpdf-dev libgnutls28-dev               # the file attached to the offer's PDF (qpdf, linked in)
  fonts-dejavu-core fonts-liberation2       # the painted labels and the text boxes
  xvfb xauth imagemagick x11-utils          # a virtual screen where there is none, screenshots
  clang libclang-rt-14-dev                  # fuzzing the core with libFuzzer
  xdotool dbus-daemon at-spi2-core python3-pyatspi  # the end-to-end test on a real X server
  xclip libreoffice-calc python3-uno        # the quote off the clipboard; pasted into Calc
  orca                                      # the screen reader the end-to-end test listens to
  cups printer-driver-cups-pdf poppler-utils  # a test's own print queue; reading the offer's PDF
  appstream desktop-file-utils dpkg-dev     # checking the desktop files, building the .deb
  lintian                                   # checking the .deb to Debian's standard
  clang-format black flake8                 # checking the C++'s and the Python's formatting
  glpk-utils                                # glpsol, the cutting plans' independent check
  debootstrap                               # the Debian 13 the Windows build runs in
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET: configures and builds one of the configurations of CMakePresets.json.
build() {
  (cd "$root" && cmake --preset "$1" && cmake --build --preset "$1")
}

# The Windows build and its tests run in a Debian 13 container (packaging/container.sh; the
# steps in it are packaging/windows/steps.sh): made once per machine, like Qt for Windows, and
# kept outside the clone.
build_windows() {
  source "$root/packaging/container.sh"
  ensure_container
  in_container "$root/packaging/windows/steps.sh" build
}

test_windows() {
  source "$root/packaging/container.sh"
  in_container "$root/packaging/windows/steps.sh" test
}

# in_background LOG [nice -n N] FUNCTION: runs one of the functions above in a session of its
# own, its output to LOG; its process id is left in $background for finish_background.
# Whatever is left running when the calling script ends, however it ends, is ended with it.
_background=()
in_background() {
  local log=$1
  shift
  setsid "${@:1:$#-1}" bash -c 'source "$1" && "$2"' _ "$root/scripts/common.sh" "${@: -1}" \
    >"$log" 2>&1 </dev/null &
  background=$!
  _background+=("$background")
  trap _end_background EXIT
}

_end_background() {
  local pid
  for pid in "${_background[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
}

# await_container PID LOG: waits until the container is made by build_windows running in the
# background (the .deb's test in Debian 13 needs it); fails where that job failed first.
await_container() {
  source "$root/packaging/container.sh"
  until made "$(container_dir)"; do
    kill -0 "$1" 2>/dev/null || { finish_background "$1" "$2" "The Windows build"; return; }
    sleep 2
  done
}

# finish_background PID LOG WHAT: waits for it and shows its log; fails where it failed.
finish_background() {
  local status=0
  wait "$1" || status=$?
  cat "$2"
  [ "$status" -eq 0 ] || { echo "$3 failed (exit $status): $2" >&2; return 1; }
}
