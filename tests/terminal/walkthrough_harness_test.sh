#!/usr/bin/env bash
# The terminal walkthrough's checks can fail. On the lifecycle fixture's
# short win, with the Number Imp first given a wrong number (the script
# must find his answer), the run passes; a text no screen shows and keys
# that stop before the program's end are reported; a missing key file skips.
#   walkthrough_harness_test.sh GAME REPLAY FIXTURE_WORLD_DIR FIXTURE_SOURCE ROUTE_KEYS
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 replay=$2 world=$3 source=$4 route=$5
command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The route without its comment line, the Imp's answer made wrong.
tail -n +2 "$route" | sed -E 's/^(496|73|3120|840|24)$/3120/' >"$scratch/win.keys"
grep -qx 3120 "$scratch/win.keys" || { echo "FAIL: the route has no answer for the Imp" >&2; exit 1; }
head -c -2 "$scratch/win.keys" >"$scratch/short.keys"  # no key for "Hit any key"

status=0
expect() {  # expect STATUS MESSAGE DESCRIPTION KEYS [--expect TEXT]...
  local want=$1 message=$2 what=$3 keys=$4
  shift 4
  local got=0
  "$here/walkthrough_test.sh" "$game" "$replay" "$world" "$source" "$keys" "$@" \
    >"$scratch/out" 2>&1 || got=$?
  if [ "$got" -ne "$want" ] || ! grep -qF -- "$message" "$scratch/out"; then
    echo "FAIL: $what: status $got (wanted $want), report:" >&2
    sed 's/^/  |/' "$scratch/out" >&2
    status=1
  fi
}

expect 0 "to the winning pages" "a winning route passes, the Imp answered" "$scratch/win.keys" \
  --expect "Suddenly there is a deathly hush!" --expect "at your wrong answer."
expect 1 'no screen showed "You have scored 500 out of 500"' "a missing text is reported" \
  "$scratch/win.keys" --expect "You have scored 500 out of 500"
expect 1 "still waits for keys" "keys that stop before the end are reported" "$scratch/short.keys"
expect 77 "nothing to play" "a missing key file skips" "$scratch/none.keys"
exit $status
