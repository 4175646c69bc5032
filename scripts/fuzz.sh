#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz (FUZZ_BUILD names
# another folder) and runs each for FUZZ_SECONDS seconds (default 60); a
# single input running longer than FUZZ_TIMEOUT seconds (default 20) counts
# as a hang. Corpora live in fuzz/corpus/<target>/ (the seed-* files are
# kept in the repository, the rest stays local); fuzz/<target>.dict, where
# it exists, is the target's dictionary, and fuzz_game's also gets the
# world's verbs and nouns. Inputs that fail land in <build>/artifacts/<target>/.
# Usage: scripts/fuzz.sh [target ...]   (default: every fuzz/fuzz_*.cpp)
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$top/build/fuzz}
seconds=${FUZZ_SECONDS:-60}
timeout=${FUZZ_TIMEOUT:-20}
jobs=$(nproc 2>/dev/null || echo 2)

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DQV_FUZZ=ON -DQV_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for source in "$top"/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

# The dictionary of a target: its own words, and for the game the world's
# vocabulary too (every "- word: number" entry of world/*.yaml).
dictionary() {
  local target=$1
  local dict=$build/$target.dict
  [ -f "$top/fuzz/$target.dict" ] || return 0
  cp "$top/fuzz/$target.dict" "$dict"
  if [ "$target" = fuzz_game ]; then
    sed -nE 's/^[[:space:]]*-[[:space:]]+([a-z][^:"\\]*):[[:space:]]*[0-9]+[[:space:]]*$/\1/p' \
      "$top"/world/*.yaml | sort -u | sed 's/.*/"&"/' >>"$dict"
  fi
  echo "-dict=$dict"
}

failed=()
for target in "${targets[@]}"; do
  corpus=$top/fuzz/corpus/$target
  artifacts=$build/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  echo "== $target: $seconds s"
  dict=$(dictionary "$target")
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout="$timeout" -print_final_stats=1 \
      ${dict:+"$dict"} -artifact_prefix="$artifacts/" "$corpus" 2>"$build/$target.log"; then
    grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$build/$target.log" || true
    echo "== $target: no fault found ($(ls "$corpus" | wc -l) inputs in the corpus)"
  else
    tail -n 40 "$build/$target.log"
    echo "== $target: FAULT found; the input is in $artifacts/" >&2
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Faults found by: ${failed[*]}" >&2
  exit 1
fi
