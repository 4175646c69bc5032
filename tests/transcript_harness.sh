#!/usr/bin/env bash
# Shows that the golden-transcript runner can fail: a wrong and a missing
# expected transcript are reported, each with the make regen hint, and the
# right one passes. Keys with a saved game beside them are also shown to
# need it: without the save the right transcript is reported as wrong,
# and a save the world refuses is reported with the way to remake it.
#   transcript_harness.sh REPLAY WORLD_DIR KEYS EXPECTED
set -uo pipefail
runner=$(cd "$(dirname "$0")" && pwd)/run_transcript.sh
replay=$1 world=$2 keys=$3 expected=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

expect() {  # expect STATUS TEXT WHAT -- COMMAND...
  local want=$1 text=$2 what=$3
  shift 4
  "$@" >"$scratch/out" 2>&1
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: $what: status $got, wanted $want" >&2
    sed 's/^/  |/' "$scratch/out" >&2
    status=1
  elif [ -n "$text" ] && ! grep -qF -- "$text" "$scratch/out"; then
    echo "FAIL: $what: no \"$text\" in the report" >&2
    sed 's/^/  |/' "$scratch/out" >&2
    status=1
  fi
}

expect 0 "" "the right transcript passes" -- "$runner" "$replay" "$world" "$keys" "$expected"
sed '1s/^/x/' "$expected" >"$scratch/wrong.out"
expect 1 "make regen rewrites the expected output" "a wrong transcript is reported" -- \
  "$runner" "$replay" "$world" "$keys" "$scratch/wrong.out"
expect 1 "(run make regen)" "a missing transcript is reported" -- \
  "$runner" "$replay" "$world" "$keys" "$scratch/none.out"
if [ -f "${keys%.keys}.sav" ]; then
  mkdir "$scratch/unsaved" "$scratch/stale"
  cp "$keys" "$scratch/unsaved/"
  expect 1 "make regen rewrites the expected output" "keys played without their save" -- \
    "$runner" "$replay" "$world" "$scratch/unsaved/$(basename "$keys")" "$expected"
  # A save of the world before its first object was renamed.
  cp "$keys" "$scratch/stale/"
  sed '0,/^"/s/^"/"old /' "${keys%.keys}.sav" >"$scratch/stale/$(basename "${keys%.keys}").sav"
  expect 1 "make regen remakes" "a save the world refuses" -- \
    "$runner" "$replay" "$world" "$scratch/stale/$(basename "$keys")" "$expected"
fi
exit $status
