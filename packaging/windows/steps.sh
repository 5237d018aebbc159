#!/usr/bin/env bash
# The Windows steps, run inside the Debian 13 container (packaging/container.sh's in_container):
#   steps.sh build   Qt for Windows where the cache lacks it, then qpdf's library for Windows
#                    where it lacks that, then the program, its tests and its installer
#                    (build-windows/, the windows preset)
#   steps.sh test    the Windows tests under Wine 10 (ctest --preset windows)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/packaging/made_once.sh"
source "$root/packaging/windows/qt.sh"
source "$root/packaging/windows/qpdf.sh"
cd "$root"

case "${1:-}" in
  build)
    ensure_qt_windows
    AGIRLIK_QT_WINDOWS=$(qt_windows_prefix)
    export AGIRLIK_QT_WINDOWS
    ensure_qpdf_windows
    AGIRLIK_QPDF_WINDOWS=$(qpdf_windows_prefix)
    export AGIRLIK_QPDF_WINDOWS
    # A build folder made against another Qt or qpdf for Windows, or outside the container, is
    # configured afresh: CMake keeps the toolchain of a folder's first configure.
    cache=build-windows/CMakeCache.txt
    if [ -f "$cache" ] && ! { grep -qF "$AGIRLIK_QT_WINDOWS/" "$cache" \
                              && grep -qF "$AGIRLIK_QPDF_WINDOWS/" "$cache"; }; then
      cmake --preset windows --fresh
    fi
    cmake --preset windows
    cmake --build --preset windows
    ;;
  test)
    ctest --preset windows
    ;;
  *)
    echo "usage: $0 build|test" >&2
    exit 2
    ;;
esac
