#!/usr/bin/env bash
# Rewrites every tests/transcripts/<group>/NAME.out, the walkthrough's
# tests/walkthrough/walkthrough.out and the plain line mode's goldens in
# tests/plain, from the build given.
set -euo pipefail
build=${1:-build/test}
top=$(cd "$(dirname "$0")/.." && pwd)
replay=$top/$build/quorvane-replay

# The compiled world a group of goldens plays: the fixture named in its
# "world" file, or the shipped one.
group_world() {
  local world_name=shipped
  [ -f "$1/world" ] && world_name=$(head -n 1 "$1/world")
  if [ "$world_name" = shipped ]; then
    echo "$top/$build/world"
  else
    echo "$top/$build/tests/worlds/$world_name"
  fi
}

for group_dir in "$top"/tests/transcripts/*/; do
  world=$(group_world "$group_dir")
  for keys in "$group_dir"*.keys; do
    [ -e "$keys" ] || continue
    "$top/tests/run_transcript.sh" "$replay" "$world" "$keys" "${keys%.keys}.out" --regen
  done
done

# The walkthrough's transcript, once its key file exists; the run still
# reports a route that no longer wins.
if [ -f "$top/docs/walkthrough.keys" ]; then
  "$top/tests/walkthrough/run_walkthrough.sh" "$replay" "$top/$build/world" "$top/world" \
    "$top/docs/walkthrough.keys" "$top/tests/walkthrough/walkthrough.out" \
    --expect "You have scored 500 out of 500" --expect "Suddenly there is a deathly hush!" \
    --expect "Hit any key to finish" --regen
fi

# The plain line mode's goldens and its walkthrough.
game=$top/$build/quorvane
for group_dir in "$top"/tests/plain/*/; do
  world=$(group_world "$group_dir")
  for keys in "$group_dir"*.keys; do
    [ -e "$keys" ] || continue
    "$top/tests/plain/run_plain.sh" "$game" "$world" "$keys" "${keys%.keys}.out" --regen
  done
done
if [ -f "$top/docs/walkthrough.keys" ]; then
  "$top/tests/walkthrough/run_walkthrough.sh" "$game" "$top/$build/world" "$top/world" \
    "$top/docs/walkthrough.keys" "$top/tests/plain/walkthrough.out" \
    --expect "You have scored 500 out of 500" --expect "Suddenly there is a deathly hush!" --plain --regen
fi
