#!/usr/bin/env bash
# Speed and footprint of the game, headless, as whole processes through
# quorvane-replay on the shipped world, side by side with a static "hello"
# built here. Usage: scripts/bench.sh BUILD_DIR
#
# Every figure is the median of interleaved runs (scripts/bench/runner.cpp:
# each round runs every case once, in turn), so a busy machine shows as a
# wide spread rather than a wrong figure. A command's cost is marginal: a
# run's time less the two-Return run's of the same round (start-up,
# introduction, first prompt, end), divided by its commands. CPU time (user
# and system) stands beside the wall time: on a shared machine it moves
# far less.
#
# Beside the wall times, callgrind counts the instructions of the same
# runs, which a loaded machine does not change, against open-adventure
# (a different game, Debian's package) on its own command log,
# scripts/bench-routes/open-adventure.txt.
#   BENCH_ROUNDS  rounds of the short cases (default 31)
#   BENCH_LONG_ROUNDS  rounds of the 1,000,000-command case (default 5)
#   BENCH_WALL=0  instruction counts only
#   BENCH_WASM  the wasm replay tool's script (default: the one make web
#               builds); where it and node are present, its cost a command
#               under node stands beside the native one
set -euo pipefail
build=$(cd "${1:?usage: scripts/bench.sh BUILD_DIR}" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
replay=$build/quorvane-replay
rounds=${BENCH_ROUNDS:-31}
long_rounds=${BENCH_LONG_ROUNDS:-5}
walk_keys=$top/docs/walkthrough.keys
route=$top/scripts/bench-routes/shipped.txt
short_count=10000
long_count=1000000
wall=${BENCH_WALL:-1}
# Commands under callgrind: enough for a steady figure, few enough to be
# quick at its pace.
counted_commands=2000
advent_route=$top/scripts/bench-routes/open-adventure.txt
advent_passes=20
advent=$(command -v advent || echo /usr/games/advent)
for tool in valgrind "$advent"; do
  command -v "$tool" >/dev/null || {
    echo "bench: $tool is missing (make bench installs valgrind and open-adventure)" >&2
    exit 1
  }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
world=$scratch/world
mkdir -p "$world"
cp "$build/world"/* "$world"/

# The runner is static and small, so its own pages do not count in the
# peak of the programs it starts.
g++ -O2 -std=c++20 -static -o "$scratch/runner" "$top/scripts/bench/runner.cpp"
printf '#include <cstdio>\nint main() { std::puts("hello"); }\n' >"$scratch/hello.cpp"
hello_kind=static
if ! g++ -O2 -static -o "$scratch/hello" "$scratch/hello.cpp" 2>/dev/null; then
  hello_kind="dynamic (no static C library here)"
  g++ -O2 -o "$scratch/hello" "$scratch/hello.cpp"
fi

# Keys: two Returns for the introduction, then COUNT commands of the round
# trip (which starts and ends in room 2) again and again.
round_trip_keys() {
  printf '\r\r'
  grep -v -e '^#' -e '^$' "$route" | awk -v n="$1" '{ step[NR] = $0 }
    END { for (i = 0; i < n; i++) print step[i % NR + 1] }'
}
printf '\r\r' >"$scratch/two.keys"
round_trip_keys $short_count >"$scratch/short.keys"
round_trip_keys $long_count >"$scratch/long.keys"
round_trip_keys $counted_commands >"$scratch/counted.keys"
walk_lines=$(wc -l <"$walk_keys")

# The routes must still do what they are timed for.
(cd "$world" && "$replay" --seed 1 <"$walk_keys" >"$scratch/walk.out") || true
grep -qF 'You have scored 500 out of 500' "$scratch/walk.out" || {
  echo "bench: the winning route no longer wins; see make test" >&2
  exit 1
}
(cd "$world" && "$replay" --seed 1 <"$scratch/short.keys" >"$scratch/short.out") || true
if grep -q 'sudden attack of death' "$scratch/short.out" || [ "$(grep -c '^>' "$scratch/short.out")" -lt $short_count ]; then
  echo "bench: the round trip no longer runs its $short_count commands; fix $route" >&2
  exit 1
fi

# name, base, folder, stdin, program and arguments, split by tabs.
case_line() {
  printf '%s\t%s\t%s\t%s\t%s' "$1" "$2" "$world" "$3" "$4"
  shift 4
  printf '\t%s' "$@"
  echo
}
{
  case_line hello - "$scratch/two.keys" "$scratch/hello"
  case_line two - "$scratch/two.keys" "$replay" --seed 1
  case_line walk two "$walk_keys" "$replay" --seed 1
  case_line short two "$scratch/short.keys" "$replay" --seed 1
} >"$scratch/short.cases"
{
  case_line two_long - "$scratch/two.keys" "$replay" --seed 1
  case_line long two_long "$scratch/long.keys" "$replay" --seed 1
} >"$scratch/long.cases"

if [ "$wall" != 0 ]; then
  "$scratch/runner" "$rounds" "$scratch/short.cases" >"$scratch/short.res"
  "$scratch/runner" "$long_rounds" "$scratch/long.cases" >"$scratch/long.res"
fi

# The shared libraries a program names, or "static".
linkage() {
  local needed
  needed=$(readelf -d "$1" 2>/dev/null | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | sed 's/\.so.*//' | paste -sd' ')
  if [ -n "$needed" ]; then echo "shared: $needed"; else echo "static"; fi
}

cpu=$(grep -m1 'model name' /proc/cpuinfo 2>/dev/null | cut -d: -f2- | sed 's/^ *//')
echo "Benchmark of $replay on the shipped world"
echo "Machine: nproc $(nproc), CPU ${cpu:-unknown}, load $(cut -d' ' -f1-3 /proc/loadavg); $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "quorvane-replay: $(linkage "$replay"); quorvane: $(linkage "$build/quorvane")"

wall_times() {
  echo
  echo "Medians of $rounds interleaved rounds ($long_rounds for 1,000,000 commands); spread = lowest..highest wall time."
  echo "A command's cost is the median, over rounds, of the run less the two-Return run of the same round."
  echo
  cat "$scratch/short.res" "$scratch/long.res" | awk -F'\t' \
    -v walk_lines="$walk_lines" -v short_n=$short_count -v long_n=$long_count -v hello_kind="$hello_kind" '
    { wall[$1] = $2; lo[$1] = $3; hi[$1] = $4; cpu[$1] = $5; kib[$1] = $6; dwall[$1] = $7; dcpu[$1] = $8 }
    function row(label, name, n) {
      per = ""
      if (n > 0) per = sprintf("%6.2f us   %6.2f us", dwall[name] * 1000 / n, dcpu[name] * 1000 / n)
      printf "%-31s %10.3f ms %9.3f..%-9.3f %9.3f ms %6.2f MiB  %s\n", label, wall[name], lo[name],
        hi[name], cpu[name], kib[name] / 1024, per
    }
    function verdict(ok) { return ok ? "met" : "NOT met" }
    END {
      printf "%-31s %13s %-20s %12s %10s  %s\n", "", "wall", "  spread", "CPU", "peak",
        "a command: wall, CPU"
      row("\"hello\", " hello_kind, "hello", 0)
      row("two-Return run", "two", 0)
      row("winning route, " walk_lines " lines", "walk", walk_lines)
      row("round trip, 10,000 commands", "short", short_n)
      row("round trip, 1,000,000 commands", "long", long_n)
      walk = dwall["walk"] * 1000 / walk_lines
      short = dwall["short"] * 1000 / short_n
      long = dwall["long"] * 1000 / long_n
      ratio = wall["two"] / wall["hello"]
      print ""
      printf "Goals (wall time):\n"
      printf "  winning route at most 2 us a command:        %6.2f us    %s\n", walk, verdict(walk <= 2)
      printf "  two-Return run at most 1.0 ms:               %6.3f ms    %s\n", wall["two"],
        verdict(wall["two"] <= 1.0)
      printf "  two-Return run within 1.3 x \"hello\":         %6.2f x     %s\n", ratio,
        verdict(ratio <= 1.3)
      printf "  peak of the winning route at most 2.0 MiB:   %6.2f MiB   %s\n", kib["walk"] / 1024,
        verdict(kib["walk"] <= 2048)
      printf "  peak of 1,000,000 commands at most 2.0 MiB:  %6.2f MiB   %s\n", kib["long"] / 1024,
        verdict(kib["long"] <= 2048)
      change = (short > 0) ? (long - short) / short * 100 : 0
      printf "  a command flat from 10,000 to 1,000,000:     %.2f us and %.2f us (%+.0f%%)\n", short, long,
        change
    }'
}
[ "$wall" = 0 ] || wall_times

# Instructions a run executes, by callgrind: NAME STDIN PROGRAM ARGS...
# Runs in the world's folder, output to a file beside the count.
instructions() {
  local name=$1 input=$2
  shift 2
  (cd "$world" && valgrind --tool=callgrind --callgrind-out-file="$scratch/$name.cg" \
    "$@" <"$input" >"$scratch/$name.txt" 2>"$scratch/$name.vg") || true
  awk '/^summary:/ { print $2 }' "$scratch/$name.cg"
}

# open-adventure: its question answered, then its command log again and
# again; its start-up is the answer alone.
grep -v -e '^#' -e '^$' "$advent_route" >"$scratch/advent.cycle"
advent_commands=$(($(wc -l <"$scratch/advent.cycle") * advent_passes))
printf 'no\n' >"$scratch/advent-start.keys"
{
  echo no
  for ((i = 0; i < advent_passes; i++)); do cat "$scratch/advent.cycle"; done
} >"$scratch/advent.keys"

i_hello=$(instructions hello "$scratch/two.keys" "$scratch/hello")
i_two=$(instructions two "$scratch/two.keys" "$replay" --seed 1)
i_walk=$(instructions walk "$walk_keys" "$replay" --seed 1)
i_trip=$(instructions trip "$scratch/counted.keys" "$replay" --seed 1)
i_advent_start=$(instructions advent_start "$scratch/advent-start.keys" "$advent")
i_advent=$(instructions advent "$scratch/advent.keys" "$advent")
if [ "$(grep -c '^> ' "$scratch/advent.txt")" -lt "$advent_commands" ]; then
  echo "bench: open-adventure stopped before the end of its log; fix $advent_route" >&2
  exit 1
fi

echo
echo "Instructions (callgrind; a command's cost is the run less its start-up, divided by its commands)"
awk -v hello="$i_hello" -v two="$i_two" -v walk="$i_walk" -v trip="$i_trip" \
  -v advent_start="$i_advent_start" -v advent="$i_advent" -v walk_n="$walk_lines" \
  -v trip_n="$counted_commands" -v advent_n="$advent_commands" -v hello_kind="$hello_kind" '
  function verdict(ok) { return ok ? "met" : "NOT met" }
  function commas(n,   s) {
    s = sprintf("%d", n)
    while (s ~ /[0-9][0-9][0-9][0-9]/) sub(/[0-9][0-9][0-9]([,]|$)/, ",&", s)
    return s
  }
  function row(label, total, per) {
    printf "%-38s %14s  %10s\n", label, commas(total), per == "" ? "" : commas(per)
  }
  BEGIN {
    walk_per = (walk - two) / walk_n
    trip_per = (trip - two) / trip_n
    advent_per = (advent - advent_start) / advent_n
    printf "%-38s %14s  %10s\n", "", "in all", "a command"
    row("\"hello\", " hello_kind, hello, "")
    row("two-Return run (start-up)", two, "")
    row("winning route, " walk_n " lines", walk, walk_per)
    row("round trip, " commas(trip_n) " commands", trip, trip_per)
    row("open-adventure, start-up", advent_start, "")
    row("open-adventure, " advent_n " commands of its log", advent, advent_per)
    print ""
    printf "Goals (instructions):\n"
    printf "  winning route at most 5,000 a command:       %9s    %s\n", commas(walk_per),
      verdict(walk_per <= 5000)
    printf "  round trip at most 3,000 a command:          %9s    %s\n", commas(trip_per),
      verdict(trip_per <= 3000)
    printf "  round trip at most 0.2 x open-adventure:     %9.3f x  %s\n", trip_per / advent_per,
      verdict(trip_per <= 0.2 * advent_per)
    printf "  start-up at most 500,000:                    %9s    %s\n", commas(two),
      verdict(two <= 500000)
    printf "  start-up against \"hello\", open-adventure:   %8.1f x, %.2f x\n", two / hello,
      two / advent_start
  }'

# The wasm replay tool under node, where `make web` has built it: what a
# command costs there beyond the native tool, as the difference of two round
# trips (500 and 10,500 commands) under callgrind. Everything is compiled
# before the first command (--no-liftoff), so only running is counted; the
# compiling still varies by a few million instructions from run to run,
# which 10,000 commands make a few hundred a command.
wasm_js=${BENCH_WASM:-$top/build/web-node/quorvane-replay.js}
if [ -f "$wasm_js" ] && command -v node >/dev/null; then
  wasm_commands=10000
  round_trip_keys 500 >"$scratch/wasm-short.keys"
  round_trip_keys $((500 + wasm_commands)) >"$scratch/wasm-long.keys"
  node_flags=(--no-liftoff --no-wasm-lazy-compilation --single-threaded --no-experimental-fetch)
  for n in short long; do
    (cd "$world" && valgrind --tool=callgrind --smc-check=all \
      --callgrind-out-file="$scratch/node-$n.cg" node "${node_flags[@]}" "$wasm_js" --seed 1 \
      <"$scratch/wasm-$n.keys" >"$scratch/node-$n.txt" 2>"$scratch/node-$n.vg" || true) &
  done
  wait
  if ! cmp -s "$scratch/node-long.txt" <(cd "$world" && "$replay" --seed 1 <"$scratch/wasm-long.keys"); then
    echo "bench: the wasm replay tool's transcript differs from the native one's" >&2
    exit 1
  fi
  i_native_short=$(instructions native-short "$scratch/wasm-short.keys" "$replay" --seed 1)
  i_native_long=$(instructions native-long "$scratch/wasm-long.keys" "$replay" --seed 1)
  i_node_short=$(awk '/^summary:/ { print $2 }' "$scratch/node-short.cg")
  i_node_long=$(awk '/^summary:/ { print $2 }' "$scratch/node-long.cg")
  wasm_bytes=$(stat -c %s "${wasm_js%.js}.wasm")
  # The tool's size when its speed was first measured, which it may not
  # pass.
  wasm_bytes_before=352023
  page_wasm=$(dirname "$wasm_js")/../web/quorvane.wasm
  page_bytes=$( [ -f "$page_wasm" ] && stat -c %s "$page_wasm" || echo 0)
  echo
  echo "The wasm under node $(node --version) (callgrind, 10,000 commands of the round trip):"
  awk -v ns="$i_native_short" -v nl="$i_native_long" -v ws="$i_node_short" -v wl="$i_node_long" \
    -v n="$wasm_commands" \
    -v wasm_bytes="$wasm_bytes" -v before="$wasm_bytes_before" -v page_bytes="$page_bytes" '
    BEGIN {
      native = (nl - ns) / n
      wasm = (wl - ws) / n
      printf "  a command: native %d, wasm %d instructions\n", native, wasm
      printf "  wasm at most 2,000 more a command:      %9d    %s\n", wasm - native,
        (wasm - native <= 2000) ? "met" : "NOT met"
      printf "  quorvane-replay.wasm at most %d B:  %9d B  %s\n", before, wasm_bytes,
        (wasm_bytes <= before) ? "met" : "NOT met"
      if (page_bytes > 0) printf "  the page'"'"'s quorvane.wasm: %d B\n", page_bytes
    }'
fi
