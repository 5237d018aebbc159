#!/bin/sh
# Builds the .deb into a fresh folder, has lintian check it (any tag fails, pedantic and
# informational ones included, overrides aside) and apt resolve its installation (a
# simulation: nothing is installed).
#   check_deb.sh CPACK CPACK_CONFIG FOLDER
set -eu
cpack=$1 config=$2 folder=${AGIRLIK_TEST_OUTPUT:-$3}  # scripts/soak gives each run its own
command -v lintian >/dev/null || {
  echo "This test needs lintian (package lintian), which is not installed here;" \
       "scripts/test installs what is missing." >&2
  exit 1
}
. "$(dirname "$0")/make_deb.sh"
deb=$(make_deb "$cpack" "$config" "$folder")
dpkg-deb --info "$deb"
lintian --pedantic --display-info --fail-on error,warning,info,pedantic --tag-display-limit 0 "$deb"
echo "lintian: no tag in $(basename "$deb")"
resolved=$(apt-get install --simulate --quiet "$deb" 2>&1) || { echo "$resolved" >&2; exit 1; }
echo "$resolved" | tail -n 2
echo "apt: $(basename "$deb") installs with what it depends on"
