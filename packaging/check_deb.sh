#!/bin/sh
# Builds the .deb into a fresh folder and has lintian check it: any error or warning fails.
#   check_deb.sh CPACK CPACK_CONFIG FOLDER
set -eu
cpack=$1 config=$2 folder=$3
rm -rf "$folder"
"$cpack" --config "$config" -B "$folder" >/dev/null
set -- "$folder"/*.deb
[ -f "$1" ] || { echo "no .deb was made" >&2; exit 1; }
dpkg-deb --info "$1"
lintian --fail-on error,warning --display-level ">=warning" --tag-display-limit 0 "$1"
echo "lintian: no error and no warning in $(basename "$1")"
