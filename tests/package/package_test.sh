#!/usr/bin/env bash
# The two Debian packages of `make deb`, unpacked into a scratch root
# (dpkg -x): each holds what it should where it should, depends on the
# packages of the shared libraries its programs link (the game not on the
# YAML library), passes lintian without errors or warnings, is hardened;
# the desktop entry and the AppStream metadata validate; the tools compile
# the world source they carry into the very world the game installs; and
# the installed game, started in an empty folder, finds its world beside
# itself, saves into the player's own folder and restores from it, while a
# world in the current folder still wins.
#   package_test.sh GAME_DEB TOOLS_DEB FIXTURE_WORLD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game_deb=$(realpath -m "$1") tools_deb=$(realpath -m "$2") fixture=$(realpath -m "$3")
for deb in "$game_deb" "$tools_deb"; do
  [ -f "$deb" ] || { echo "FAIL: no package $deb (make deb builds it)" >&2; exit 1; }
done
s=$(mktemp -d)
trap 'rm -rf "$s"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# --- What each holds --------------------------------------------------------
contents() {  # DEB: its paths, one a line
  dpkg-deb -c "$1" | awk '{print $6}' | sed -e 's|^\./|/|' -e 's|/$||'
}
holds() {  # DEB PATH...
  local deb=$1 listing
  shift
  listing=$(contents "$deb")
  for path in "$@"; do
    grep -qxF "$path" <<<"$listing" || fail "$(basename "$deb") lacks $path"
  done
}
holds "$game_deb" /usr/games/quorvane /usr/share/games/quorvane/Word.Fil \
  /usr/share/games/quorvane/ROOM.DAT /usr/share/games/quorvane/Text.Dat \
  /usr/share/games/quorvane/Detail.Fil /usr/share/games/quorvane/story.beg \
  /usr/share/man/man6/quorvane.6.gz /usr/share/doc/quorvane/copyright \
  /usr/share/doc/quorvane/changelog.gz /usr/share/applications/org.example.quorvane.desktop \
  /usr/share/icons/hicolor/scalable/apps/quorvane.svg \
  /usr/share/metainfo/org.example.quorvane.metainfo.xml \
  /usr/share/bash-completion/completions/quorvane
holds "$tools_deb" /usr/bin/quorvane-world /usr/bin/quorvane-replay \
  /usr/share/quorvane-tools/world/world.yaml /usr/share/man/man1/quorvane-world.1.gz \
  /usr/share/man/man1/quorvane-replay.1.gz /usr/share/doc/quorvane-tools/copyright \
  /usr/share/doc/quorvane-tools/changelog.gz \
  /usr/share/bash-completion/completions/quorvane-world \
  /usr/share/bash-completion/completions/quorvane-replay
stray=$(contents "$game_deb" | grep -E '^/usr/bin/.|quorvane-tools') &&
  fail "the game's package holds the tools' files: $stray"
stray=$(contents "$tools_deb" | grep -E '^/usr/games|^/usr/share/games') &&
  fail "the tools' package holds the game's files: $stray"
for deb in "$game_deb" "$tools_deb"; do
  owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
  [ "$owners" = root/root ] || fail "$(basename "$deb"): files owned by $owners, not root/root"
done

# --- Dependencies: a package for every shared library linked ---------------
root=$s/root
for deb in "$game_deb" "$tools_deb"; do
  dpkg -x "$deb" "$root" || fail "dpkg -x $(basename "$deb") failed"
done
depends_names() {  # DEB: the package names of its Depends, one a line
  dpkg-deb -f "$1" Depends | tr ',|' '\n\n' | sed -e 's/(.*//' -e 's/:.*//' -e 's/^ *//' -e 's/ *$//'
}
check_depends() {  # DEB PROGRAM...: each program's libraries are in DEB's Depends
  local deb=$1 names soname library owner
  shift
  names=$(depends_names "$deb")
  for program in "$@"; do
    for soname in $(readelf -d "$root$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
      library=$(ldconfig -p | awk -v n="$soname" '$1 == n {print $NF; exit}')
      owner=$(dpkg -S "$(realpath "$library")" 2>/dev/null | head -n 1 | cut -d: -f1) ||
        owner=$(dpkg -S "$library" 2>/dev/null | head -n 1 | cut -d: -f1)
      [ -n "$owner" ] || { fail "no package holds $soname ($library)"; continue; }
      grep -qxF -- "$owner" <<<"$names" ||
        fail "$(basename "$program") links $soname of $owner, which Depends of $(basename "$deb") lacks"
    done
  done
}
check_depends "$game_deb" /usr/games/quorvane
check_depends "$tools_deb" /usr/bin/quorvane-world /usr/bin/quorvane-replay
depends_names "$game_deb" | grep -q yaml && fail "the game depends on YAML: $(dpkg-deb -f "$game_deb" Depends)"
depends_names "$tools_deb" | grep -qx quorvane || fail "the tools do not depend on the game, whose world they play"

# --- lintian: no errors, no warnings; the rest shown -----------------------
if lintian --fail-on error,warning --tag-display-limit 0 "$game_deb" "$tools_deb" >"$s/lintian" 2>&1; then
  grep -v '^running with root privileges' "$s/lintian" | sed 's/^/  lintian: /'
else
  fail "lintian reports errors or warnings:
$(sed 's/^/  |/' "$s/lintian")"
fi

# --- Hardened as dpkg-buildflags asks (its flags have no control-flow
# protection on this release) --------------------------------------------
if command -v hardening-check >/dev/null; then
  hardening-check --nocfprotection --quiet "$root/usr/games/quorvane" "$root/usr/bin/quorvane-world" \
    "$root/usr/bin/quorvane-replay" >"$s/hardening" 2>&1 ||
    fail "hardening-check: $(cat "$s/hardening")"
fi

# --- The desktop entry, its icon and the AppStream metadata ----------------
desktop=$root/usr/share/applications/org.example.quorvane.desktop
desktop-file-validate "$desktop" >"$s/desktop" 2>&1 || fail "desktop-file-validate: $(cat "$s/desktop")"
grep -qx 'Terminal=true' "$desktop" || fail "the desktop entry does not open a terminal"
exec_command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/games/$exec_command" ] || fail "the desktop entry starts $exec_command, which the game's package lacks"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry's icon $icon is not installed"
metainfo=$root/usr/share/metainfo/org.example.quorvane.metainfo.xml
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$metainfo" >"$s/appstream" 2>&1 ||
    fail "appstreamcli validate: $(cat "$s/appstream")"
fi
zcat "$root/usr/share/doc/quorvane/changelog.gz" >"$s/changelog"
version=$(dpkg-parsechangelog -l "$s/changelog" -SVersion)
date=$(date -u -d "$(dpkg-parsechangelog -l "$s/changelog" -SDate)" +%F)
grep -qF "<release version=\"$version\" date=\"$date\"/>" "$metainfo" ||
  fail "the AppStream metadata does not name the changelog's release $version of $date"

# --- The tools on the world source they carry -------------------------------
# It compiles, warning-free, into the very files the game's package holds.
if "$root/usr/bin/quorvane-world" build --strict "$root/usr/share/quorvane-tools/world" "$s/rebuilt" \
  >"$s/compile" 2>&1; then
  for file in Word.Fil ROOM.DAT Text.Dat Detail.Fil story.beg; do
    cmp -s "$s/rebuilt/$file" "$root/usr/share/games/quorvane/$file" ||
      fail "the installed world source compiles to another $file than the game's"
  done
else
  fail "the installed world compiler rejects the installed world source: $(cat "$s/compile")"
fi

# --- The manual pages: every section, the changelog's date, no warnings ---
for page in man6/quorvane.6 man1/quorvane-world.1 man1/quorvane-replay.1; do
  gz=$root/usr/share/man/$page.gz
  [ -f "$gz" ] || continue
  zcat "$gz" >"$s/page"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS" AUTHOR BUGS \
    COPYRIGHT "SEE ALSO"; do
    grep -qE "^\.SH \"?$section\"?\$" "$s/page" || fail "$page has no $section section"
  done
  page_date=$(sed -n 's/^\.TH [^ ]* [0-9] "\([^"]*\)".*/\1/p' "$s/page")
  [ "$page_date" = "$date" ] || fail "$page is dated '$page_date', the changelog $date"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$s/page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
done
# Every long option a program's --help names is in its page ("\-" there).
for pair in games/quorvane:man6/quorvane.6 bin/quorvane-world:man1/quorvane-world.1 \
  bin/quorvane-replay:man1/quorvane-replay.1; do
  program=$root/usr/${pair%%:*} page=$root/usr/share/man/${pair#*:}.gz
  for option in $("$program" --help 2>/dev/null | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    zgrep -qF -- "${option//-/\\-}" "$page" || fail "$(basename "$page" .gz) lacks $option"
  done
done
for page in man6/quorvane.6 man1/quorvane-replay.1; do
  zgrep -q '^\.SH KEYS$' "$root/usr/share/man/$page.gz" || fail "$page has no KEYS section"
done
zgrep -qw undo "$root/usr/share/man/man6/quorvane.6.gz" || fail "the game's page does not tell of undo"

# --- Bash completion, as installed, of the programs as installed -----------
completions=$root/usr/share/bash-completion/completions
if [ -f /usr/share/bash-completion/bash_completion ]; then
  mkdir -p "$s/here/folder" && touch "$s/here/file"
  offers() {  # LINE WANT...: completing LINE offers each WANT
    local line=$1 got
    shift
    got=$(cd "$s/here" && PATH="$root/usr/games:$root/usr/bin:$PATH" \
      "$here/complete.sh" "$completions" "$line" 2>/dev/null | sort | tr '\n' ' ')
    [ "$got" = "$* " ] || fail "completing '$line' offers '$got', not '$* '"
  }
  offers 'quorvane --pl' --plain
  offers 'quorvane --world ' folder
  offers 'quorvane --transcript ' file folder
  offers 'quorvane-replay --at' --attrs
  offers 'quorvane-replay --restore ' file folder
  offers 'quorvane-world ' build check coverage map report stats
  offers 'quorvane-world --v' --version
  offers 'quorvane-world build --' --strict
  offers 'quorvane-world check ' folder
  offers 'quorvane-world coverage folder ' file folder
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

# The replay tool as installed finds the game's installed world as the
# game does, from a folder without one.
(cd "$s/empty" && env -u XDG_DATA_HOME HOME="$s/home" "$root/usr/bin/quorvane-replay" --seed 1 \
  <<<$'\n\nlook' >"$s/replay" 2>&1) || fail "the installed replay tool failed: $(cat "$s/replay")"
grep -qF 'The Front Drive' "$s/replay" || fail "the installed replay tool did not play the installed world"

[ "$failures" -eq 0 ] || exit 1
echo "the packages install and play: $(basename "$game_deb"), Depends: $(dpkg-deb -f "$game_deb" Depends)"
echo "  $(basename "$tools_deb"), Depends: $(dpkg-deb -f "$tools_deb" Depends)"
