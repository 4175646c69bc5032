#!/usr/bin/env bash
# The Debian package of `make deb`, unpacked into a scratch root (dpkg -x):
# it holds what it should where it should, depends on the packages of the
# shared libraries its programs link, passes lintian without errors, and
# the installed game, started in an empty folder, finds its world beside
# itself, saves into the player's own folder and restores from it, while
# a world in the current folder still wins.
#   package_test.sh DEB FIXTURE_WORLD_DIR
set -uo pipefail
deb=$(realpath -m "$1") fixture=$(realpath -m "$2")
[ -f "$deb" ] || { echo "FAIL: no package $deb (make deb builds it)" >&2; exit 1; }
s=$(mktemp -d)
trap 'rm -rf "$s"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# --- What it holds ----------------------------------------------------------
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$s/contents"
for path in /usr/games/quorvane /usr/bin/quorvane-world /usr/bin/quorvane-replay \
  /usr/share/games/quorvane/Word.Fil /usr/share/games/quorvane/ROOM.DAT \
  /usr/share/games/quorvane/Text.Dat /usr/share/games/quorvane/Detail.Fil \
  /usr/share/games/quorvane/story.beg \
  /usr/share/man/man6/quorvane.6.gz /usr/share/man/man1/quorvane-world.1.gz \
  /usr/share/man/man1/quorvane-replay.1.gz /usr/share/doc/quorvane/copyright \
  /usr/share/doc/quorvane/changelog.gz; do
  grep -qxF "$path" "$s/contents" || fail "the package lacks $path"
done
owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
[ "$owners" = root/root ] || fail "files owned by $owners, not root/root"

# --- Its dependencies: a package for every shared library linked -----------
root=$s/root
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
depends=$(dpkg-deb -f "$deb" Depends)
# The package names alone, one a line: alternatives split, versions gone.
depends_names=$(printf '%s\n' "$depends" | tr ',|' '\n\n' | sed -e 's/(.*//' -e 's/:.*//' -e 's/^ *//' -e 's/ *$//')
for program in "$root"/usr/games/quorvane "$root"/usr/bin/quorvane-world "$root"/usr/bin/quorvane-replay; do
  for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    library=$(ldconfig -p | awk -v n="$soname" '$1 == n {print $NF; exit}')
    owner=$(dpkg -S "$(realpath "$library")" 2>/dev/null | head -n 1 | cut -d: -f1) ||
      owner=$(dpkg -S "$library" 2>/dev/null | head -n 1 | cut -d: -f1)
    [ -n "$owner" ] || { fail "no package holds $soname ($library)"; continue; }
    grep -qxF -- "$owner" <<<"$depends_names" ||
      fail "$(basename "$program") links $soname of $owner, which Depends ($depends) lacks"
  done
done

# --- lintian: no errors; warnings shown ------------------------------------
if lintian --fail-on error --tag-display-limit 0 "$deb" >"$s/lintian" 2>&1; then
  sed 's/^/  lintian: /' "$s/lintian"
else
  fail "lintian reports errors:
$(sed 's/^/  |/' "$s/lintian")"
fi

# --- The installed game, played from another folder ------------------------
game=$root/usr/games/quorvane
mkdir -p "$s/home" "$s/empty"
play() {  # INPUT FOLDER [ENV...]: the game's plain output in $s/out
  local input=$1 folder=$2
  shift 2
  (cd "$folder" && printf '%b' "$input" |
    env -u XDG_DATA_HOME HOME="$s/home" "$@" "$game" --plain --seed 1 >"$s/out" 2>"$s/err") ||
    fail "the installed game exited with status $? in $folder: $(cat "$s/err")"
}
play '\n\nn\nsave\nkeep\nq\ny\n' "$s/empty"
grep -qF 'Before the Hall' "$s/out" || fail "the installed game did not play its world"
saves=$s/home/.local/share/quorvane
[ -f "$saves/keep.SAV" ] || fail "no save in $saves"
[ "$(stat -c %a "$saves" 2>/dev/null)" = 700 ] || fail "$saves is not private (mode 0700)"
[ -z "$(ls -A "$s/empty")" ] || fail "the game left files in the folder it was started in: $(ls -A "$s/empty")"
play '\n\nrestore\nkeep\nscore\nq\ny\n' "$s/empty"
grep -qF 'Before the Hall. Score 0. Moves' "$s/out" || fail "the save did not restore"
grep -qF 'Fatal internal error' "$s/out" && fail "restoring took the fatal path"

mkdir -p "$s/xdg"
play '\n\nsave\nxdg\nq\ny\n' "$s/empty" XDG_DATA_HOME="$s/xdg"
[ -f "$s/xdg/quorvane/xdg.SAV" ] || fail "XDG_DATA_HOME was not followed"

mkdir -p "$s/own-world" && cp "$fixture"/* "$s/own-world/"
play '\n\nsave\nhere\nq\ny\n' "$s/own-world"
[ -f "$s/own-world/here.SAV" ] || fail "with a world in the current folder, saves go elsewhere"
grep -qF 'The Front Drive' "$s/out" && fail "the installed world won over the one in the current folder"

# The tools as installed.
"$root/usr/bin/quorvane-replay" --seed 1 --world "$root/usr/share/games/quorvane" \
  <<<$'\n\nlook' >"$s/replay" 2>&1 || fail "the installed replay tool failed: $(cat "$s/replay")"
grep -qF 'The Front Drive' "$s/replay" || fail "the installed replay tool did not play"
"$root/usr/bin/quorvane-world" --help >/dev/null 2>&1 || fail "the installed world compiler does not run"

[ "$failures" -eq 0 ] || exit 1
echo "the package installs and plays: $(basename "$deb"), Depends: $depends"
