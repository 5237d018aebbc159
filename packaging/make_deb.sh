# make_deb CPACK CPACK_CONFIG FOLDER: builds the .deb into a fresh folder and prints its path.
# Sourced by the .deb tests.
make_deb() {
  rm -rf "$3"
  "$1" --config "$2" -B "$3" >/dev/null
  set -- "$3"/*.deb
  [ -f "$1" ] || { echo "no .deb was made" >&2; return 1; }
  echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
}
