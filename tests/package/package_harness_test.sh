#!/usr/bin/env bash
# The package checks can fail: the packages as built pass; a game package
# repacked with its Depends line gone, without its manual page, with a
# file lintian warns of, or with a broken desktop entry is reported.
#   package_harness_test.sh GAME_DEB TOOLS_DEB FIXTURE_WORLD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath -m "$1") tools_deb=$(realpath -m "$2") fixture=$3
s=$(mktemp -d)
trap 'rm -rf "$s"' EXIT
status=0
check() {  # WANT DESCRIPTION GAME_DEB
  local want=$1 what=$2 got=pass
  "$here/package_test.sh" "$3" "$tools_deb" "$fixture" >"$s/report" 2>&1 || got=fail
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: the check gave $got" >&2
    sed 's/^/  |/' "$s/report" >&2
    status=1
  fi
}
repack() {  # NAME EDIT: a copy of the game's package changed by the shell command EDIT in its tree
  rm -rf "$s/tree"
  dpkg-deb -R "$deb" "$s/tree" && (cd "$s/tree" && eval "$2") &&
    dpkg-deb --root-owner-group -b "$s/tree" "$s/$1.deb" >/dev/null
}
check pass "the packages as built" "$deb"
repack no-depends "sed -i '/^Depends:/d' DEBIAN/control" && check fail "a package without Depends" "$s/no-depends.deb"
repack no-manual "rm usr/share/man/man6/quorvane.6.gz" && check fail "a package without the game's manual" "$s/no-manual.deb"
# Only lintian looks at file modes: a warning fails the check as an error does.
repack group-writable "chmod 0664 usr/share/games/quorvane/Word.Fil" &&
  check fail "a package lintian warns of" "$s/group-writable.deb"
repack bad-desktop "echo 'Terminal=maybe' >>usr/share/applications/org.example.quorvane.desktop" &&
  check fail "a package with a broken desktop entry" "$s/bad-desktop.deb"
exit $status
