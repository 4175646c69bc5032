#!/usr/bin/env bash
# The game won, end to end: the winning route's key file (the whole key
# stream from the program's start, the introduction's Returns included, no
# comment line) through the replay tool with seed 1 in a scratch copy of a
# compiled world; with --plain, through a pipe into `GAME --plain --seed 1`
# instead. It passes when
#   - the program exits 0 and ended by itself: the replay's final screen is
#     cleared; in the plain mode it ends before the time limit with its
#     input still open ($QV_PLAIN_WAIT seconds, 120 by default), on the
#     last page, and its output is plain text,
#   - the player never died on the way,
#   - every --expect text and every line of the winning pages (text records
#     64 to 66 of the world's source) appears in the transcript,
#   - and the transcript equals the expected one (with --regen, rewrites it).
# A missing key file skips the test (status 77).
#   run_walkthrough.sh REPLAY|GAME WORLD_DIR WORLD_SOURCE KEYS EXPECTED
#                      [--expect TEXT]... [--plain] [--regen]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 5 ] || { echo "usage: run_walkthrough.sh REPLAY WORLD_DIR WORLD_SOURCE KEYS EXPECTED [--expect TEXT]... [--regen]" >&2; exit 2; }
replay=$(realpath -m "$1") world=$(realpath -m "$2") source=$(realpath -m "$3")
keys=$(realpath -m "$4") expected=$(realpath -m "$5")
shift 5
regen=0 plain=0
expects=()
while [ $# -gt 0 ]; do
  case $1 in
    --expect) expects+=("$2"); shift 2 ;;
    --regen) regen=1; shift ;;
    --plain) plain=1; shift ;;
    *) echo "run_walkthrough: unknown option $1" >&2; exit 2 ;;
  esac
done

if [ ! -f "$keys" ]; then
  echo "no key file $keys yet: nothing to play"
  exit 77
fi
if head -c 1 "$keys" | grep -q '#'; then
  echo "FAIL: $keys begins with a '#' line; it must be the raw key stream" >&2
  exit 1
fi
[ -f "$world/Word.Fil" ] || { echo "FAIL: no compiled world in $world" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/play"
cp "$world"/* "$scratch/play/"
actual=$scratch/actual.out
status=0
if [ "$plain" -eq 1 ]; then
  # The input stays open after the keys: a game that wants more than the
  # route waits, and the time limit tells it from one that ended.
  mkfifo "$scratch/keys"
  # A last key without its line feed gets one: the plain mode reads lines.
  (cat "$keys"; [ -z "$(tail -c 1 "$keys")" ] || echo; exec sleep 3600) >"$scratch/keys" &
  writer=$!
  (cd "$scratch/play" && ASAN_OPTIONS=${ASAN_OPTIONS:-exitcode=99} \
    timeout "${QV_PLAIN_WAIT:-120}" "$replay" --plain --seed 1 <"$scratch/keys" >"$actual") || status=$?
  kill "$writer" 2>/dev/null || true
  [ "$status" -ne 124 ] || echo "FAIL: the game still waited for input after the route" >&2
else
  (cd "$scratch/play" && ASAN_OPTIONS=${ASAN_OPTIONS:-exitcode=99} "$replay" --seed 1 <"$keys" >"$actual") ||
    status=$?
fi

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

[ "$status" -eq 0 ] || fail "the program exited with status $status"

if [ "$plain" -eq 1 ]; then
  "$here/../plain/check_plain_text.sh" "$actual" || fail "the output is not plain text"
  [ "$(tail -n 1 "$actual")" = "Hit any key to finish" ] ||
    fail "the game did not end on the last page; the output ends:
$(tail -n 5 "$actual" | sed 's/^/  |/')"
else
  # The final screen: the 25 rows after the separator, all blank once the
  # program has ended.
  grep -qx '==== screen ====' "$actual" || fail "the transcript has no final screen"
  final=$(sed -n '/^==== screen ====$/,$p' "$actual" | tail -n +2)
  [ "$(printf '%s\n' "$final" | grep -c .)" -eq 0 ] ||
    fail "the program did not end: the keys ran out on this screen:
$(printf '%s\n' "$final" | sed 's/^/  |/')"
fi

grep -qF 'sudden attack of death' "$actual" && fail "the player died on the way"

# Texts compared without leading and trailing blanks.
trimmed=$scratch/trimmed.out
sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' "$actual" >"$trimmed"
for text in "${expects[@]}"; do
  grep -qF -- "$text" "$trimmed" || fail "the transcript lacks \"$text\""
done
pages=$("$here/winning_pages.sh" "$source") || fail "cannot read the winning pages from $source"
# The plain mode writes a paragraph as one line: a page's line is then a
# part of one.
whole_line=-x
[ "$plain" -eq 1 ] && whole_line=
while IFS= read -r line; do
  [ -n "$line" ] || continue
  grep -q $whole_line -F -- "$line" "$trimmed" || fail "the transcript lacks the winning pages' line \"$line\""
done <<<"$pages"

if [ "$regen" -eq 1 ]; then
  cp "$actual" "$expected"
  echo "wrote $expected"
elif [ ! -f "$expected" ]; then
  fail "missing expected transcript $expected (run make regen)"
elif ! diff -u "$expected" "$actual" >"$scratch/diff"; then
  fail "the transcript differs from $expected (make regen rewrites it):
$(head -n 80 "$scratch/diff")"
fi

if [ "$failures" -gt 0 ]; then
  echo "($failures failed checks; the transcript's last rows before the final screen:)" >&2
  sed -n '/^==== screen ====$/q;p' "$actual" | tail -n 15 | sed 's/^/  |/' >&2
  exit 1
fi
echo "the walkthrough wins: $(grep -F 'You have scored' "$actual" | tail -n 1 | sed 's/^ *//')"
