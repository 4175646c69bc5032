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

# Remakes the saved game of every golden that starts from one: NAME.sav
# from its recipe NAME.prefix, a line "FILE N" (FILE from the top of the
# repository): the first N lines of FILE's keys, played from a new game in
# the group's world, then saved.
remake_saves() {
  local group_dir world prefix file lines scratch
  for group_dir in "$top/tests/transcripts"/*/; do
    world=$(group_world "$group_dir")
    for prefix in "$group_dir"*.prefix; do
      [ -e "$prefix" ] || continue
      read -r file lines < <(grep -v '^#' "$prefix")
      scratch=$(mktemp -d)
      cp "$world"/* "$scratch"/
      { head -n "$lines" "$top/$file"; printf 'save\nregen\n'; } |
        (cd "$scratch" && "$replay" --seed 1 >/dev/null) || true
      if [ ! -f "$scratch/regen.SAV" ]; then
        echo "$prefix: the keys made no saved game" >&2
        rm -rf "$scratch"
        return 1
      fi
      cp "$scratch/regen.SAV" "${prefix%.prefix}.sav"
      rm -rf "$scratch"
    done
  done
}

# Rewrites the goldens of every group under GROUPS_DIR, each key file
# played by RUNNER with PROGRAM in the group's world.
regen_groups() {
  local groups_dir=$1 runner=$2 program=$3 group_dir world keys
  for group_dir in "$groups_dir"/*/; do
    world=$(group_world "$group_dir")
    for keys in "$group_dir"*.keys; do
      [ -e "$keys" ] || continue
      "$runner" "$program" "$world" "$keys" "${keys%.keys}.out" --regen
    done
  done
}

# The walkthrough's transcript by PROGRAM into EXPECTED, once its key file
# exists; the run still reports a route that no longer wins.
regen_walkthrough() {
  local program=$1 expected=$2
  shift 2
  [ -f "$top/docs/walkthrough.keys" ] || return 0
  "$top/tests/walkthrough/run_walkthrough.sh" "$program" "$top/$build/world" "$top/world" \
    "$top/docs/walkthrough.keys" "$expected" \
    --expect "You have scored 500 out of 500" --expect "Suddenly there is a deathly hush!" "$@" --regen
}

remake_saves
regen_groups "$top/tests/transcripts" "$top/tests/run_transcript.sh" "$replay"
regen_walkthrough "$replay" "$top/tests/walkthrough/walkthrough.out" --expect "Hit any key to finish"

# The plain line mode's goldens and its walkthrough.
game=$top/$build/quorvane
regen_groups "$top/tests/plain" "$top/tests/plain/run_plain.sh" "$game"
regen_walkthrough "$game" "$top/tests/plain/walkthrough.out" --plain
