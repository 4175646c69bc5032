#!/usr/bin/env bash
# The plain mode's checks can fail: the text check rejects an escape, a
# carriage return and a bell, and passes plain text; the golden runner
# reports a wrong expected output and passes the right one; the walkthrough
# runner in its plain mode passes the fixture's short win and reports it
# cut short.
#   harness_test.sh GAME FIXTURE_WORLD_DIR FIXTURE_SOURCE KEYS WIN_KEYS
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 world=$2 source=$3 keys=$4 win=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
check() {  # WANT DESCRIPTION COMMAND...
  local want=$1 what=$2 got=0
  shift 2
  "$@" >/dev/null 2>&1 || got=$?
  [ "$got" -eq 0 ] && got=pass || got=fail
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: the check gave $got" >&2
    status=1
  fi
}

printf 'The Front Drive\n>TAKE LAMP\n' >"$scratch/plain.txt"
check pass "plain text" "$here/check_plain_text.sh" "$scratch/plain.txt"
for bad in '\033[0m' '\r' '\a'; do
  printf "a line$bad\n" >"$scratch/bad.txt"
  check fail "a line with $bad" "$here/check_plain_text.sh" "$scratch/bad.txt"
done

"$here/run_plain.sh" "$game" "$world" "$keys" "$scratch/right.out" --regen >/dev/null 2>&1 ||
  { echo "FAIL: the runner could not write an expected output" >&2; status=1; }
check pass "the right expected output" "$here/run_plain.sh" "$game" "$world" "$keys" "$scratch/right.out"
sed '3s/$/ (changed)/' "$scratch/right.out" >"$scratch/wrong.out"
check fail "a wrong expected output" "$here/run_plain.sh" "$game" "$world" "$keys" "$scratch/wrong.out"
check fail "a missing expected output" "$here/run_plain.sh" "$game" "$world" "$keys" "$scratch/none.out"
walk=$here/../walkthrough/run_walkthrough.sh
tail -n +2 "$win" >"$scratch/win.keys"
"$walk" "$game" "$world" "$source" "$scratch/win.keys" "$scratch/win.out" --plain --regen >/dev/null 2>&1
check pass "the plain walkthrough of a short win" \
  "$walk" "$game" "$world" "$source" "$scratch/win.keys" "$scratch/win.out" --plain
head -n -1 "$scratch/win.keys" >"$scratch/short.keys"
check fail "a plain walkthrough cut short" env QV_PLAIN_WAIT=5 \
  "$walk" "$game" "$world" "$source" "$scratch/short.keys" "$scratch/win.out" --plain
exit $status
