# qpdf's library for Windows (the offer's PDF gets its quote attached through it), cross-built
# once per machine in the Debian 13 container (packaging/container.sh) from Debian 13's own
# qpdf source package, Debian's patches applied, as a static library linked into the program:
# no DLL to ship beside it. Its dependencies: zlib from Debian's MinGW-w64 build of it
# (libz-mingw-w64-dev, in the container), and libjpeg, which qpdf cannot be built without,
# cross-built the same way from Debian 13's libjpeg-turbo sources (static, without its
# assembler code). Encryption uses qpdf's own crypto: no OpenSSL or GnuTLS to cross-build.
# Sourced, not run, by steps.sh, which sets $root (the clone's folder); the cache folder
# comes in AGIRLIK_CACHE.
#
# Both land in one cache folder outside the clone whose name holds qpdf's version and a hash of
# everything that shapes the build (both source packages' Debian versions, zlib's, the
# options, the toolchain file, the cross compiler's version): a Debian security update of
# either source package gives a new folder, built on the next run. It is built beside that
# folder and marked complete only once both are installed whole, so a failed or interrupted
# build never leaves a cache that looks complete.

QPDF_WINDOWS_CACHE=${AGIRLIK_CACHE:?"qpdf.sh runs in the container (packaging/container.sh)"}

# libjpeg: the static library alone, the libjpeg 6b interface qpdf is written for; no SIMD
# (it needs an assembler the container has no reason to hold, and qpdf decodes no images to
# attach a file).
JPEG_WINDOWS_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON
  -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF
)
# qpdf: the static library and its headers; its own crypto only; no manual, no examples.
QPDF_WINDOWS_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON
  -DUSE_IMPLICIT_CRYPTO=OFF -DREQUIRE_CRYPTO_NATIVE=ON
  -DBUILD_DOC=OFF -DINSTALL_MANUAL=OFF -DINSTALL_EXAMPLES=OFF
)
# Debian's MinGW-w64 zlib, linked statically.
QPDF_WINDOWS_ZLIB=/usr/x86_64-w64-mingw32

# source_version PACKAGE: the newest Debian version of a source package the container's apt
# sources offer.
source_version() {
  apt-cache showsrc "$1" | awk '/^Version:/ { print $2 }' | {
    local best="" v
    while read -r v; do
      if [ -z "$best" ] || dpkg --compare-versions "$v" gt "$best"; then best=$v; fi
    done
    echo "$best"
  }
}

# Prints the folder qpdf for Windows is (or will be) installed in.
qpdf_windows_prefix() {
  local version key
  version=$(source_version qpdf)
  key=$( { printf '%s\n' "format 1" "$version" "$(source_version libjpeg-turbo)" \
             "$(dpkg-query -W -f='${Version}' libz-mingw-w64-dev)" \
             "${JPEG_WINDOWS_OPTIONS[@]}" -- "${QPDF_WINDOWS_OPTIONS[@]}"
           cat "$root/packaging/windows/mingw-w64.cmake"
           x86_64-w64-mingw32-g++-posix --version | head -1; } | sha256sum | cut -c1-16)
  version=${version#*:}
  echo "$QPDF_WINDOWS_CACHE/qpdf-${version%%-*}-windows-$key"
}

# _debian_source WORK PACKAGE VERSION: fetches and unpacks a source package with Debian's
# patches applied, and prints its folder.
_debian_source() {
  local work=$1 package=$2 version=$3 source patches
  mkdir -p "$work/src/$package"
  # apt checks the source package against the signed index; dpkg-source applies Debian's
  # patches as it unpacks it (debian/patches/series lists them).
  (cd "$work/src/$package" && apt-get source -qq "$package=$version" >"$work/$package-source.log" 2>&1) \
    || { tail -20 "$work/$package-source.log" >&2
         echo "Getting $package's sources failed." >&2; return 1; }
  source=$(find "$work/src/$package" -mindepth 1 -maxdepth 1 -type d | head -1)
  patches=$(grep -cv '^#' "$source/debian/patches/series" 2>/dev/null || true)
  echo "$package's sources with Debian's ${patches:-0} patches: $source" >&2
  echo "$source"
}

# _cmake_build NAME SOURCE BUILD PREFIX TARGET COMPONENT [OPTION...]: configures one library with
# the cross compiler, builds TARGET (all, where empty) and installs COMPONENT (all, where
# empty), its logs beside BUILD.
_cmake_build() {
  local name=$1 source=$2 build=$3 prefix=$4 target=$5 component=$6
  shift 6
  # pkg-config would offer the container's own Linux libraries: every path is given instead.
  # (libjpeg-turbo takes a relative library folder as one below the current folder.)
  PKG_CONFIG_LIBDIR=/nonexistent cmake -S "$source" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/packaging/windows/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" "$@" \
    >"$build.configure.log" 2>&1 \
    || { tail -40 "$build.configure.log"; echo "$name's configure failed: $build.configure.log" >&2
         return 1; }
  cmake --build "$build" --parallel "$(nproc)" ${target:+--target "$target"} \
    >"$build.build.log" 2>&1 \
    || { grep -A20 -m3 'FAILED:' "$build.build.log" | head -60
         echo "$name's build failed: $build.build.log" >&2; return 1; }
  cmake --install "$build" ${component:+--component "$component"} >"$build.install.log" 2>&1 \
    || { tail -20 "$build.install.log"; echo "$name's install failed: $build.install.log" >&2
         return 1; }
}

# Builds qpdf for Windows unless the cache holds it already.
ensure_qpdf_windows() {
  local prefix version jpeg_version work jpeg_source qpdf_source
  prefix=$(qpdf_windows_prefix)
  if made "$prefix"; then
    echo "qpdf for Windows: $prefix (cached)"
    return 0
  fi
  version=$(source_version qpdf)
  jpeg_version=$(source_version libjpeg-turbo)
  work="$prefix.building"
  echo "qpdf for Windows is not built yet: building qpdf $version and libjpeg-turbo $jpeg_version"
  echo "from Debian's sources into"
  echo "  $prefix"
  echo "  (once per machine; a few minutes)"
  rm -rf "$work" "$prefix" && mkdir -p "$work"
  jpeg_source=$(_debian_source "$work" libjpeg-turbo "$jpeg_version") || return 1
  qpdf_source=$(_debian_source "$work" qpdf "$version") || return 1
  echo "Building libjpeg for Windows"
  _cmake_build libjpeg "$jpeg_source" "$work/jpeg" "$prefix" "" "" "${JPEG_WINDOWS_OPTIONS[@]}" \
    || return 1
  echo "Building qpdf for Windows (its library alone)"
  # Only the library and what a program needs to build against it ("dev" in qpdf's install
  # rules): qpdf's own programs and test programs are left unbuilt.
  _cmake_build qpdf "$qpdf_source" "$work/qpdf" "$prefix" libqpdf dev \
    -DZLIB_H_PATH="$QPDF_WINDOWS_ZLIB/include" -DZLIB_LIB_PATH="$QPDF_WINDOWS_ZLIB/lib/libz.a" \
    -DLIBJPEG_H_PATH="$prefix/include" -DLIBJPEG_LIB_PATH="$prefix/lib/libjpeg.a" \
    "${QPDF_WINDOWS_OPTIONS[@]}" || return 1
  local library
  for library in libjpeg.a libqpdf.a; do
    [ -f "$prefix/lib/$library" ] || { echo "qpdf for Windows: no lib/$library installed" >&2
                                       return 1; }
  done
  # The mark of a whole build is written last; without it the folder is built again.
  mark_made "$prefix" "qpdf $version, libjpeg-turbo $jpeg_version"
  rm -rf "$work"
  echo "qpdf for Windows: $prefix"
}
