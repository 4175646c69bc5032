#!/usr/bin/env bash
# `cmake --install` of a build with a prefix and DESTDIR, as `make install
# PREFIX=... DESTDIR=...` runs it: everything lands under the staged
# prefix, and the staged game, started in an empty folder, plays the world
# installed beside it and saves into the player's own folder.
#   install_test.sh BUILD_DIR
set -uo pipefail
build=$(realpath -m "$1")
s=$(mktemp -d)
trap 'rm -rf "$s"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
prefix=/opt/quorvane-test
DESTDIR=$s/stage cmake --install "$build" --prefix "$prefix" >"$s/log" 2>&1 ||
  { cat "$s/log" >&2; exit 1; }
root=$s/stage$prefix
for path in games/quorvane bin/quorvane-world bin/quorvane-replay share/games/quorvane/Word.Fil \
  share/games/quorvane/story.beg share/man/man6/quorvane.6.gz share/man/man1/quorvane-world.1.gz \
  share/man/man1/quorvane-replay.1.gz share/doc/quorvane/copyright; do
  [ -e "$root/$path" ] || fail "nothing installed at $prefix/$path"
done
outside=$(cd "$s/stage" && find . -path "./${prefix#/}" -prune -o -type f -print)
[ -z "$outside" ] || fail "files installed outside the prefix: $outside"

mkdir "$s/empty" "$s/home"
(cd "$s/empty" && printf '\n\nsave\nstaged\nq\ny\n' |
  env -u XDG_DATA_HOME HOME="$s/home" "$root/games/quorvane" --plain >"$s/out" 2>&1) ||
  fail "the staged game failed: $(cat "$s/out")"
grep -qF 'The Front Drive' "$s/out" || fail "the staged game did not play its world"
[ -f "$s/home/.local/share/quorvane/staged.SAV" ] || fail "the staged game did not save per user"
# A stray world file where the game starts: it says which files are there
# and which missing, and where the installed world is.
mkdir "$s/partial" && cp "$root/share/games/quorvane/Text.Dat" "$root/share/games/quorvane/story.beg" "$s/partial/"
status=0
(cd "$s/partial" && env -u XDG_DATA_HOME HOME="$s/home" "$root/games/quorvane" --plain \
  </dev/null >"$s/out" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "the game on part of a world ended with status $status, not 1"
want="quorvane: the current folder holds part of a world: Text.Dat and story.beg are here, but"
want="$want Word.Fil and ROOM.DAT are missing (the installed world is in"
want="$want '$root/share/games/quorvane'; play it with --world $root/share/games/quorvane)"
[ "$(cat "$s/out")" = "$want" ] || fail "on part of a world it said: $(cat "$s/out")"
[ "$failures" -eq 0 ] || exit 1
echo "installs under $prefix with DESTDIR and plays from there"
