#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz (FUZZ_BUILD names
# another folder) and runs each for FUZZ_SECONDS seconds (default 60), one
# after another; a single input running longer than FUZZ_TIMEOUT seconds
# (default 20) counts as a hang, and one using more than FUZZ_RSS_MB
# megabytes (default 2048) as runaway memory. Corpora live in
# fuzz/corpus/<target>/ (the seed-* files are kept in the repository, the
# rest stays local); fuzz/<target>.dict, where it exists, is the target's
# dictionary, and fuzz_game's also gets the world's verbs and nouns. Each
# target's line tells its time, executions, new inputs and findings; the
# inputs of findings land in <build>/artifacts/<target>/, and the script
# fails when there is one. With FUZZ_SEEDS_ONLY=1 (the smoke run of make
# test) each starts from its kept seeds alone, in a scratch corpus, so the
# run is the same size on every machine.
# Usage: scripts/fuzz.sh [target ...]   (default: every fuzz/fuzz_*.cpp)
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$top/build/fuzz}
seconds=${FUZZ_SECONDS:-60}
timeout=${FUZZ_TIMEOUT:-20}
rss_mb=${FUZZ_RSS_MB:-2048}
jobs=${FUZZ_BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DQV_FUZZ=ON -DQV_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_RULE_MESSAGES=OFF >/dev/null

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for source in "$top"/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi
cmake --build "$build" -j"$jobs" --target "${targets[@]}" -- --no-print-directory -s |
  { grep -v -E '^\[ *[0-9]+%\]' || true; }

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

# A final statistic of libFuzzer's log, 0 when it never got that far.
stat_of() {
  local value
  value=$(sed -nE "s/^stat::$1: *([0-9]+)$/\1/p" "$2" | tail -n 1)
  echo "${value:-0}"
}

failed=()
for target in "${targets[@]}"; do
  corpus=$top/fuzz/corpus/$target
  if [ "${FUZZ_SEEDS_ONLY:-0}" = 1 ]; then
    rm -rf "$build/seed-corpus/$target"
    mkdir -p "$corpus" "$build/seed-corpus/$target"
    find "$corpus" -maxdepth 1 -name 'seed-*' -exec cp -t "$build/seed-corpus/$target" {} +
    corpus=$build/seed-corpus/$target
  fi
  artifacts=$build/artifacts/$target
  log=$build/$target.log
  mkdir -p "$corpus" "$artifacts"
  stamp=$build/$target.started
  touch "$stamp"
  dict=$(dictionary "$target")
  started=$(date +%s)
  # libFuzzer stops itself after the time given; the outer limit only ends
  # a run that hangs while reporting a fault.
  status=0
  timeout -k 10 $((seconds + timeout + 60)) \
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout="$timeout" \
    -rss_limit_mb="$rss_mb" -print_final_stats=1 ${dict:+"$dict"} \
    -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || status=$?
  took=$(($(date +%s) - started))
  findings=$(find "$artifacts" -type f -newer "$stamp" | wc -l)
  if [ "$status" -ne 0 ] && [ "$findings" -eq 0 ]; then findings=1; fi
  echo "== $target: ${took} s, $(stat_of number_of_executed_units "$log") executions," \
    "$(stat_of new_units_added "$log") new inputs, $findings findings" \
    "($(find "$corpus" -type f | wc -l) inputs in the corpus)"
  if [ "$findings" -gt 0 ]; then
    grep -E '^(==[0-9]+==|SUMMARY|    #[0-9])' "$log" | head -n 30 || tail -n 30 "$log"
    echo "== $target: FAULT found (status $status); the log is $log, the input in $artifacts/" >&2
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Faults found by: ${failed[*]}" >&2
  exit 1
fi
