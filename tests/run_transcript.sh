#!/usr/bin/env bash
# Runs one golden transcript: the key file (its first line, a "#" comment,
# skipped) through the replay tool in a scratch copy of the world, compared
# with the expected transcript. With --regen, rewrites the expected file.
# A failure ends with the way to accept an intended change. A NAME.sav
# beside NAME.keys is the saved game the keys start from.
set -euo pipefail
replay=$1 world=$2 keys=$3 expected=$4 mode=${5:-check}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$world"/* "$scratch"/
actual=$scratch/actual.out
restore=()
[ -f "${keys%.keys}.sav" ] && restore=(--restore "$(realpath "${keys%.keys}.sav")")
status=0
(cd "$scratch" && tail -n +2 "$keys" |
  ASAN_OPTIONS=${ASAN_OPTIONS:-exitcode=99} "$replay" --seed 1 "${restore[@]}" >"$actual") || status=$?
if [ "$status" -gt 1 ]; then
  echo "replay failed with status $status" >&2
  # A world changed since the save was made refuses it.
  if [ "$status" -eq 2 ] && [ ${#restore[@]} -gt 0 ]; then
    echo "if the world changed, make regen remakes ${keys%.keys}.sav from its .prefix" >&2
  fi
  exit 1
fi

if [ "$mode" = --regen ]; then
  cp "$actual" "$expected"
  exit 0
fi
if [ ! -f "$expected" ]; then
  echo "missing expected transcript $expected (run make regen)" >&2
  exit 1
fi
if ! diff -u "$expected" "$actual"; then
  echo "the transcript differs from $expected; if the change is intended," \
    "make regen rewrites the expected output for review as a diff" >&2
  exit 1
fi
