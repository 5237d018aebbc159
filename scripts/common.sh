# Shared by scripts/run and scripts/test: installs the Debian packages that are missing, then
# configures and builds the project. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Every package the build, the program and the tests need, in one place.
PACKAGES=(
  g++ cmake ninja-build locales             # compiler, build, a Turkish locale for the tests
  libgtest-dev libbenchmark-dev             # tests and benchmarks of the core
  qt6-base-dev qt6-translations-l10n        # the window, and Qt's own Turkish texts
  libfontconfig-dev                         # reading the font configuration early
  fonts-dejavu-core fonts-liberation2       # the painted labels and the text boxes
  xvfb xauth imagemagick x11-utils          # a virtual screen where there is none, screenshots
  clang libclang-rt-14-dev                  # fuzzing the core with libFuzzer
  xdotool dbus-daemon at-spi2-core python3-pyatspi  # the end-to-end test on a real X server
  orca                                      # the screen reader the end-to-end test listens to
  appstream desktop-file-utils dpkg-dev     # checking the desktop files, building the .deb
  lintian                                   # checking the .deb to Debian's standard
  clang-format                              # checking the code's formatting
  g++-mingw-w64-x86-64-posix nsis           # the Windows program and its installer
  wine wine64 xclip                         # running and testing them (Wine shares X's clipboard)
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

# Builds Qt for Windows where this machine has not yet, then the Windows build (build-windows/)
# against it; AGIRLIK_QT_WINDOWS names that Qt for the preset.
build_windows() {
  source "$root/scripts/qt_windows.sh"
  ensure_qt_windows
  AGIRLIK_QT_WINDOWS=$(qt_windows_prefix)
  export AGIRLIK_QT_WINDOWS
  # A build folder made against another Qt for Windows (other options) is configured afresh:
  # CMake keeps the toolchain of a folder's first configure.
  local cache="$root/build-windows/CMakeCache.txt"
  if [ -f "$cache" ] && ! grep -qF "$AGIRLIK_QT_WINDOWS/" "$cache"; then
    (cd "$root" && cmake --preset windows --fresh)
  fi
  build windows
}
