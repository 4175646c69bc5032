#!/usr/bin/env bash
# The walkthrough checks can fail. On the lifecycle fixture, whose short
# route ends on the winning pages, a whole run passes; a text that never
# shows, keys that stop before the program's end, a route with a death, a
# wrong expected transcript, winning pages the world does not have and a
# key file with a comment line are each reported; a missing key file skips.
#   harness_test.sh REPLAY FIXTURE_WORLD_DIR FIXTURE_SOURCE ROUTE_KEYS
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
replay=$1 world=$2 source=$3 route=$4
run=$here/run_walkthrough.sh

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tail -n +2 "$route" >"$scratch/win.keys"  # without its comment line
expected=$scratch/win.out

status=0
# expect STATUS MESSAGE DESCRIPTION -- run_walkthrough arguments...
expect() {
  local want=$1 message=$2 what=$3
  shift 4
  local got=0
  "$run" "$@" >"$scratch/stdout" 2>"$scratch/stderr" || got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: $what: status $got, wanted $want" >&2
    sed 's/^/  |/' "$scratch/stderr" >&2
    status=1
  elif [ -n "$message" ] && ! grep -qF -- "$message" "$scratch/stdout" "$scratch/stderr"; then
    echo "FAIL: $what: no \"$message\" in the report" >&2
    sed 's/^/  |/' "$scratch/stderr" >&2
    status=1
  fi
}

win=(--expect "Hit any key to finish")
expect 0 "" "the expected transcript is written" -- \
  "$replay" "$world" "$source" "$scratch/win.keys" "$expected" "${win[@]}" --regen
expect 0 "the walkthrough wins" "a winning route passes" -- \
  "$replay" "$world" "$source" "$scratch/win.keys" "$expected" "${win[@]}"
expect 1 'lacks "You have scored 500 out of 500"' "a missing text is reported" -- \
  "$replay" "$world" "$source" "$scratch/win.keys" "$expected" --expect "You have scored 500 out of 500"

head -c -2 "$scratch/win.keys" >"$scratch/short.keys"  # no key for "Hit any key"
expect 1 "the program did not end" "keys that run out before the end are reported" -- \
  "$replay" "$world" "$source" "$scratch/short.keys" "$expected"

{ printf '\n\nn\njump\nb'; cat "$scratch/win.keys"; } >"$scratch/death.keys"  # dies, begins again
expect 1 "died" "a death on the way is reported" -- \
  "$replay" "$world" "$source" "$scratch/death.keys" "$expected"

sed 's/choir/band/' "$expected" >"$scratch/wrong.out"
expect 1 "differs from" "a wrong expected transcript is reported" -- \
  "$replay" "$world" "$source" "$scratch/win.keys" "$scratch/wrong.out"
expect 1 "missing expected transcript" "a missing expected transcript is reported" -- \
  "$replay" "$world" "$source" "$scratch/win.keys" "$scratch/none.out"

mkdir "$scratch/other-source"
sed 's/choir clears/choir sings/' "$source/texts.yaml" >"$scratch/other-source/texts.yaml"
expect 1 "winning pages' line" "winning pages other than the world's are reported" -- \
  "$replay" "$world" "$scratch/other-source" "$scratch/win.keys" "$expected"
expect 1 "cannot read the winning pages" "a source without winning pages is reported" -- \
  "$replay" "$world" "$scratch" "$scratch/win.keys" "$expected"

{ echo "# a comment"; cat "$scratch/win.keys"; } >"$scratch/comment.keys"
expect 1 "raw key stream" "a key file with a comment line is refused" -- \
  "$replay" "$world" "$source" "$scratch/comment.keys" "$expected"
expect 77 "nothing to play" "a missing key file skips" -- \
  "$replay" "$world" "$source" "$scratch/none.keys" "$expected"
exit $status
