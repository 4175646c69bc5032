#!/usr/bin/env bash
# The package checks can fail: the package as built passes; repacked with
# its Depends line gone, or without its manual page, it is reported.
#   package_harness_test.sh DEB FIXTURE_WORLD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath -m "$1") fixture=$2
s=$(mktemp -d)
trap 'rm -rf "$s"' EXIT
status=0
check() {  # WANT DESCRIPTION DEB
  local want=$1 what=$2 got=pass
  "$here/package_test.sh" "$3" "$fixture" >"$s/report" 2>&1 || got=fail
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: the check gave $got" >&2
    sed 's/^/  |/' "$s/report" >&2
    status=1
  fi
}
repack() {  # NAME EDIT: a copy of the package changed by the shell command EDIT in its tree
  rm -rf "$s/tree"
  dpkg-deb -R "$deb" "$s/tree" && (cd "$s/tree" && eval "$2") &&
    dpkg-deb --root-owner-group -b "$s/tree" "$s/$1.deb" >/dev/null
}
check pass "the package as built" "$deb"
repack no-depends "sed -i '/^Depends:/d' DEBIAN/control" && check fail "a package without Depends" "$s/no-depends.deb"
repack no-manual "rm usr/share/man/man6/quorvane.6.gz" && check fail "a package without the game's manual" "$s/no-manual.deb"
exit $status
