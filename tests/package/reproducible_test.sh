#!/usr/bin/env bash
# Two `make deb` runs of one source give the same packages, byte for byte:
# the packages of the usual build (package.build brings them up to date
# first), and a second build in a fresh folder of its own. Where they
# differ, the members and files that differ are shown.
#   reproducible_test.sh SOURCE_DIR GAME_DEB TOOLS_DEB
set -uo pipefail
source_dir=$(realpath -m "$1")
s=$(mktemp -d)
trap 'rm -rf "$s"' EXIT
"$(dirname "$0")/make_deb.sh" "$source_dir" "$s/again" "$s/package" >/dev/null || exit 1
status=0
for first in "$(realpath -m "$2")" "$(realpath -m "$3")"; do
  second=$s/again/$(basename "$first")
  if ! cmp -s "$first" "$second"; then
    echo "FAIL: two builds of $(basename "$first") differ" >&2
    for deb in "$first" "$second"; do
      dir=$s/unpacked/$(basename "$(dirname "$deb")")
      mkdir -p "$dir" && (cd "$dir" && ar x "$deb" && dpkg-deb -R "$deb" tree)
      dpkg-deb -c "$deb" >"$dir/listing"
    done
    diff -r "$s/unpacked/"* >&2
    status=1
  fi
  rm -rf "$s/unpacked"
done
[ "$status" -eq 0 ] && echo "two builds give the same $(basename "$2") and $(basename "$3")"
exit $status
