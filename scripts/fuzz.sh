#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each for
# FUZZ_SECONDS seconds (default 60). Corpora live in fuzz/corpus/<target>/
# (the seed-* files are kept in the repository, the rest stays local);
# inputs that crash land in build/fuzz/artifacts/<target>/.
# Usage: scripts/fuzz.sh [target ...]   (default: every fuzz/fuzz_*.cpp)
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build/fuzz
seconds=${FUZZ_SECONDS:-60}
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

failed=()
for target in "${targets[@]}"; do
  corpus=$top/fuzz/corpus/$target
  artifacts=$build/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  echo "== $target: $seconds s"
  if "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" 2>"$build/$target.log"; then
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
