#!/usr/bin/env bash
# Every golden transcript and the walkthrough through the wasm replay tool,
# compared byte for byte with the native expected output, by the same
# runners as the native suite.
#   replay-goldens.sh REPLAY_JS WORLD_TOOL SHIPPED_WORLD SCRATCH
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
[ $# -eq 4 ] || { echo "usage: replay-goldens.sh REPLAY_JS WORLD_TOOL SHIPPED_WORLD SCRATCH" >&2; exit 2; }
export QV_REPLAY_JS=$(realpath "$1")
world_tool=$(realpath "$2") shipped=$(realpath "$3") scratch=$4
replay=$here/wasm-replay.sh
rm -rf "$scratch" && mkdir -p "$scratch/worlds" "$scratch/results"

world_for() {
  local group_dir=$1 name=shipped
  [ -f "$group_dir/world" ] && name=$(head -n 1 "$group_dir/world")
  if [ "$name" = shipped ]; then
    echo "$shipped"
  else
    [ -d "$scratch/worlds/$name" ] ||
      "$world_tool" build "$repo/tests/worlds/$name" "$scratch/worlds/$name" >/dev/null
    echo "$scratch/worlds/$name"
  fi
}

# The runner reports a wrong expectation: shown once on a spoilt copy.
all_keys=("$repo"/tests/transcripts/*/*.keys)
first=${all_keys[0]}
first_dir=$(dirname "$first")
cp "${first%.keys}.out" "$scratch/spoilt.out"
echo "a line the game never wrote" >>"$scratch/spoilt.out"
if "$repo/tests/run_transcript.sh" "$replay" "$(world_for "$first_dir")" "$first" "$scratch/spoilt.out" >/dev/null 2>&1; then
  echo "FAIL: the runner passed a transcript that differs" >&2
  exit 1
fi

jobs=()
for keys in "${all_keys[@]}"; do
  group_dir=$(dirname "$keys")
  jobs+=("$keys" "$(world_for "$group_dir")")
done
export repo replay scratch
run_one() {
  local keys=$1 world=$2
  local name
  name=$(basename "$(dirname "$keys")").$(basename "$keys" .keys)
  if "$repo/tests/run_transcript.sh" "$replay" "$world" "$keys" "${keys%.keys}.out" >"$scratch/results/$name.log" 2>&1; then
    echo pass >"$scratch/results/$name.ok"
  fi
}
export -f run_one
printf '%s\0' "${jobs[@]}" | xargs -0 -n 2 -P "$(nproc)" bash -c 'run_one "$@"' _

failed=0 total=0
for keys in "${all_keys[@]}"; do
  name=$(basename "$(dirname "$keys")").$(basename "$keys" .keys)
  total=$((total + 1))
  if [ ! -f "$scratch/results/$name.ok" ]; then
    echo "FAIL: $name" >&2
    head -n 40 "$scratch/results/$name.log" >&2
    failed=$((failed + 1))
  fi
done

walkthrough=ok
"$repo/tests/walkthrough/run_walkthrough.sh" "$replay" "$shipped" "$repo/world" \
  "$repo/docs/walkthrough.keys" "$repo/tests/walkthrough/walkthrough.out" \
  --expect "You have scored 500 out of 500" --expect "Hit any key to finish" >"$scratch/walkthrough.log" 2>&1 ||
  walkthrough=failed
if [ "$walkthrough" != ok ]; then
  echo "FAIL: the walkthrough" >&2
  tail -n 40 "$scratch/walkthrough.log" >&2
fi
echo "wasm replay: $((total - failed)) of $total golden transcripts match; walkthrough: $walkthrough"
[ "$failed" -eq 0 ] && [ "$walkthrough" = ok ]
