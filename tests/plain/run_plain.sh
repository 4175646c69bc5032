#!/usr/bin/env bash
# Runs one golden of the plain line mode: the key file's lines (its first
# line, a "#" comment, skipped) piped into `quorvane --plain --seed 1` in a
# scratch copy of the world. The output must be plain text and equal the
# expected one. With --regen, rewrites the expected file.
#   run_plain.sh GAME WORLD_DIR KEYS EXPECTED [--regen]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath -m "$1") world=$(realpath -m "$2") keys=$(realpath -m "$3")
expected=$(realpath -m "$4") mode=${5:-check}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/play"
cp "$world"/* "$scratch/play/"
actual=$scratch/actual.out
status=0
(cd "$scratch/play" && tail -n +2 "$keys" |
  ASAN_OPTIONS=${ASAN_OPTIONS:-exitcode=99} "$game" --plain --seed 1 >"$actual" 2>"$scratch/err") ||
  status=$?
if [ "$status" -gt 1 ]; then
  echo "FAIL: the game exited with status $status" >&2
  cat "$scratch/err" >&2
  exit 1
fi
"$here/check_plain_text.sh" "$actual"

if [ "$mode" = --regen ]; then
  cp "$actual" "$expected"
  exit 0
fi
[ -f "$expected" ] || { echo "missing expected output $expected (run make regen)" >&2; exit 1; }
diff -u "$expected" "$actual"
