# Qt for Windows, cross-built once per machine in the Debian 13 container (packaging/container.sh) from
# Debian 13's own qt6-base source package, Debian's patches applied (its security fixes among
# them), against the container's host tools of the same version (moc, rcc and uic run during
# the build), as shared libraries so that a user can replace the Qt DLLs. Sourced, not run,
# by steps.sh, which sets $root (the clone's folder); the cache folder comes in AGIRLIK_CACHE.
#
# The build lands in a cache folder outside the clone whose name holds Qt's Debian version and
# a hash of everything that shapes the build (that version, the options, the toolchain file, the
# cross compiler's version): a Debian security update of qt6-base that reaches the container
# gives a new folder, built on the next run. It is built beside that folder, and the folder is
# marked complete only once Qt is installed whole, so a failed or interrupted build never
# leaves a cache that looks complete.

# In the container's cache folder, which in_container names (packaging/container.sh).
QT_WINDOWS_CACHE=${AGIRLIK_CACHE:?"qt.sh runs in the container (packaging/container.sh)"}

# Only what the program and its tests use: Core, Gui, Widgets, Test, Print Support (the printed
# offer: Windows' printers, the print preview, the PDF writer and the save dialog), the Windows
# platform plugin and styles, the JPEG and ICO readers (PNG is built into Gui), with Qt's bundled
# libraries. Windows draws the text itself, so no FreeType; the window tests run on the
# Windows platform too.
QT_WINDOWS_OPTIONS=(
  -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  # (DirectWrite and Direct2D stay on: Qt 6.8.2's Windows font databases do not build without
  # either. The Direct2D platform plugin, a second Windows platform, is left out.)
  -DFEATURE_direct2d1_1=OFF
  -DFEATURE_icu=OFF -DFEATURE_fontconfig=OFF -DFEATURE_gif=OFF
  # Debian's source tarball leaves out src/3rdparty/wintab, which tablet events need.
  -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_freetype=OFF
  # Smaller DLLs for a smaller installer: code optimised for size (a calculation's cost is in
  # our core, not in Qt), and the document writers, readers and widgets nothing here uses.
  -DFEATURE_optimize_size=ON
  -DFEATURE_textodfwriter=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  # (The Windows style's headers need the input dialog and the dock widget; the print dialog
  # needs the date edit, which needs the calendar widget.)
  -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF
  -DFEATURE_mdiarea=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_fontcombobox=OFF
  -DFEATURE_columnview=OFF -DFEATURE_undoview=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
  -DFEATURE_splashscreen=OFF
  # Each library's sources compiled in batches, many files as one: a fraction of the time.
  -DQT_UNITY_BUILD=ON
)

# The Debian version of the container's Qt host tools: the sources built are the same version.
qt_host_version() {
  dpkg-query -W -f='${Version}' qt6-base-dev-tools
}

# Prints the folder Qt for Windows is (or will be) installed in.
qt_windows_prefix() {
  local version key
  version=$(qt_host_version)
  key=$( { printf '%s\n' "$version" "${QT_WINDOWS_OPTIONS[@]}"
           cat "$root/packaging/windows/mingw-w64.cmake"
           x86_64-w64-mingw32-g++-posix --version | head -1; } | sha256sum | cut -c1-16)
  echo "$QT_WINDOWS_CACHE/qt-${version%%+*}-windows-$key"
}

# Builds Qt for Windows unless the cache holds it already.
ensure_qt_windows() {
  local prefix version work
  prefix=$(qt_windows_prefix)
  if made "$prefix"; then
    echo "Qt for Windows: $prefix (cached)"
    return 0
  fi
  version=$(qt_host_version)
  work="$prefix.building"
  echo "Qt for Windows is not built yet: building Qt $version from Debian's sources into"
  echo "  $prefix"
  echo "  (once per machine; about 25 minutes on two cores)"
  rm -rf "$work" && mkdir -p "$work/src"
  # apt checks the source package against the signed index; dpkg-source applies Debian's
  # patches as it unpacks it (debian/patches/series lists them).
  (cd "$work/src" && apt-get source -qq "qt6-base=$version" >"$work/source.log" 2>&1) \
    || { tail -20 "$work/source.log"; echo "Getting Qt's sources failed." >&2; return 1; }
  local source
  source=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base*' | head -1)
  echo "Qt's sources with Debian's $(grep -cv '^#' "$source/debian/patches/series") patches: $source"

  echo "Configuring Qt for Windows (about a minute)"
  cmake -S "$source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/packaging/windows/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${QT_WINDOWS_OPTIONS[@]}" >"$work/configure.log" 2>&1 \
    || { tail -40 "$work/configure.log"; echo "Qt's configure failed: $work/configure.log" >&2; return 1; }

  echo "Building Qt for Windows (every 100th step shown; the whole log is $work/build.log)"
  # The build's own status counts, whether or not the caller has pipefail set.
  if ! { cmake --build "$work/build" --parallel "$(nproc)" 2>&1 | tee "$work/build.log" \
           | awk '/^\[[0-9]+\/[0-9]+\]/ { if (++n % 100 == 0) { print "  " $1; fflush() } }'
         [ "${PIPESTATUS[0]}" -eq 0 ]; }; then
    grep -A20 -m3 'FAILED:' "$work/build.log" | head -60
    echo "Qt's build failed: $work/build.log" >&2
    return 1
  fi
  rm -rf "$prefix"
  cmake --install "$work/build" >"$work/install.log" 2>&1 \
    || { tail -20 "$work/install.log"; echo "Qt's install failed: $work/install.log" >&2; return 1; }
  # The mark of a whole build is written last; without it the folder is built again.
  mark_made "$prefix" "$version"
  rm -rf "$work"
  echo "Qt for Windows: $prefix"
}
