#!/usr/bin/env bash
# Commands per second and peak memory of the game, headless: a long
# script of walking, looking and inventory replayed through
# quorvane-replay. Usage: scripts/bench.sh BUILD_DIR [COMMANDS]
#
# The route is scripts/bench-routes/shipped.txt on the shipped world when
# that file exists, otherwise the round trip of the walking fixture world
# (compiled here by the build's quorvane-world). A route starts and ends
# in room 2, so it can be repeated as often as the count asks. The count
# is run twice, once at a quarter of its length, so a cost that grows with
# the moves shows as a falling rate.
#
# When docs/walkthrough.keys exists, a second figure: the winning route
# replayed whole on the shipped world, one program run after another
# (WALKTHROUGH_RUNS times, default 200: start-up, the route and the
# ending each time), as commands per second.
set -euo pipefail
build=$(cd "${1:?usage: scripts/bench.sh BUILD_DIR [COMMANDS]}" && pwd)
commands=${2:-100000}
top=$(cd "$(dirname "$0")/.." && pwd)
replay=$build/quorvane-replay
routes=$top/scripts/bench-routes

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [ -f "$routes/shipped.txt" ] && [ -f "$build/world/Word.Fil" ]; then
  world_name="shipped world"
  cp "$build/world"/* "$scratch"/
  route=$routes/shipped.txt
else
  world_name="walking fixture (tests/worlds/loop)"
  "$build/quorvane-world" build "$top/tests/worlds/loop" "$scratch" >/dev/null
  route=$routes/loop.txt
fi

mapfile -t steps < <(grep -v '^#' "$route" | grep -v '^$')
[ ${#steps[@]} -gt 0 ] || { echo "bench: the route $route is empty" >&2; exit 1; }

# Two Returns for the introduction, then the route again and again.
make_keys() {
  printf '\r\r'
  printf '%s\n' "${steps[@]}" | awk -v n="$1" '{ step[NR] = $0 }
    END { for (i = 0; i < n; i++) print step[i % NR + 1] }'
}

# Runs COUNT commands; prints "seconds peak_kib".
measure() {
  local count=$1
  make_keys "$count" >"$scratch/keys"
  (cd "$scratch" && /usr/bin/time -f '%e %M' -o "$scratch/time" \
     "$replay" --seed 1 <"$scratch/keys" >"$scratch/transcript") || {
    echo "bench: the replay failed (status $?)" >&2
    exit 1
  }
  if grep -q 'sudden attack of death' "$scratch/transcript"; then
    echo "bench: the route killed the player; fix $route" >&2
    exit 1
  fi
  cat "$scratch/time"
}

report() {
  local count=$1 seconds=$2 kib=$3
  awk -v n="$count" -v t="$seconds" -v k="$kib" 'BEGIN {
    rate = t > 0 ? n / t : 0
    printf "%8d commands  %7.2f s  %10.0f commands/s  peak %6.1f MiB\n", n, t, rate, k / 1024
  }'
}

# Start-up to the first prompt, averaged over several runs.
startup_ms() {
  local runs=20 i start end
  printf '\r\r' >"$scratch/keys"
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do
    (cd "$scratch" && "$replay" --seed 1 <"$scratch/keys" >/dev/null)
  done
  end=$(date +%s%N)
  awk -v ns=$((end - start)) -v n=$runs 'BEGIN { printf "%.1f", ns / n / 1e6 }'
}

echo "Benchmark on the $world_name, route of ${#steps[@]} commands ($replay)"
echo "   start-up to the first prompt: $(startup_ms) ms (mean of 20 runs)"
read -r short_s short_kib < <(measure $((commands / 4)))
report $((commands / 4)) "$short_s" "$short_kib"
read -r long_s long_kib < <(measure "$commands")
report "$commands" "$long_s" "$long_kib"

# The winning route, start to end, many times over; then as many runs
# that stop at the first prompt, whose time is taken off for the rate of
# the commands alone.
walkthrough_figure() {
  local keys=$top/docs/walkthrough.keys runs=${WALKTHROUGH_RUNS:-200}
  local play=$scratch/walkthrough commands walk_ns start_ns
  [ -f "$keys" ] || { echo "   (no docs/walkthrough.keys: no walkthrough figure)"; return 0; }
  [ -f "$build/world/Word.Fil" ] || { echo "bench: no shipped world in $build/world" >&2; exit 1; }
  mkdir -p "$play"
  cp "$build/world"/* "$play"/
  (cd "$play" && "$replay" --seed 1 <"$keys" >"$scratch/walkthrough.out") || {
    echo "bench: the walkthrough replay failed (status $?)" >&2
    exit 1
  }
  if ! grep -qF 'You have scored 500 out of 500' "$scratch/walkthrough.out"; then
    echo "bench: the walkthrough no longer wins; see make test" >&2
    exit 1
  fi
  commands=$(grep -c '^>' "$scratch/walkthrough.out")  # every line typed at the prompt
  printf '\r\r' >"$scratch/intro.keys"
  walk_ns=$(time_runs "$play" "$keys" "$runs")
  start_ns=$(time_runs "$play" "$scratch/intro.keys" "$runs")
  awk -v walk="$walk_ns" -v up="$start_ns" -v runs="$runs" -v n="$commands" 'BEGIN {
    t = walk / 1e9; net = (walk - up) / 1e9
    printf "Walkthrough: %d commands a run, %d runs in %.2f s: %.0f commands/s, start-up included\n",
      n, runs, t, n * runs / t
    rate = (net > 0) ? sprintf("%.0f", n * runs / net) : "(too fast to tell)"
    printf "   %.2f ms a run, %.2f ms of it start-up; the commands alone: %s commands/s\n",
      t / runs * 1000, up / 1e6 / runs, rate
  }'
}

# time_runs DIR KEYS RUNS: nanoseconds for RUNS replays of KEYS in DIR.
time_runs() {
  local dir=$1 keys=$2 runs=$3 i start end
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do
    (cd "$dir" && "$replay" --seed 1 <"$keys" >/dev/null)
  done
  end=$(date +%s%N)
  echo $((end - start))
}
walkthrough_figure
