#!/usr/bin/env bash
# The .deb, built on this Debian 12, installed with apt into Debian 13 (the container the
# Windows build runs in; see packaging/container.sh) and used there on a virtual X
# server (tests/e2e/deb_on_debian13.py): a user of the next Debian release gets a working
# program from it too. What apt installs stays in the container's throwaway layer. The
# program's name and title come from the window's description (AGIRLIK_WINDOW, which the
# container is given).
#   check_deb_debian13.sh CPACK CPACK_CONFIG FOLDER
set -euo pipefail
cpack=$1 config=$2 folder=${AGIRLIK_TEST_OUTPUT:-$3}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/packaging/container.sh"
made "$(container_dir)" || {
  echo "This test runs in the Debian 13 container, which is not made here yet;" \
       "scripts/test (or scripts/windows) makes it." >&2
  exit 1
}
source "$root/packaging/make_deb.sh"
deb=$(make_deb "$cpack" "$config" "$folder")
in_container /bin/bash -euc '
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$1" >/dev/null
  echo "apt installed $(basename "$1") in Debian $(cat /etc/debian_version)"
  "$2/scripts/virtual_screen" python3 "$2/tests/e2e/deb_on_debian13.py" "$3"
' _ "$deb" "$root" "$folder"
