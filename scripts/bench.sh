#!/usr/bin/env bash
# Speed and footprint of the game, headless, as whole processes through
# quorvane-replay on the shipped world, side by side with a static "hello"
# built here. Usage: scripts/bench.sh BUILD_DIR
#
# Every figure is the median of interleaved runs (scripts/bench/runner.cpp:
# each round runs every case once, in turn), so a busy machine shows as a
# wide spread rather than a wrong figure. A command's cost is marginal: a
# run's time less the two-Return run's (start-up, introduction, first
# prompt, end), divided by its commands.
#   BENCH_ROUNDS  rounds of the short cases (default 31)
#   BENCH_LONG_ROUNDS  rounds of the 1,000,000-command case (default 5)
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

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
world=$scratch/world
mkdir -p "$world"
cp "$build/world"/* "$world"/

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

# name, folder, stdin, program and arguments, split by tabs.
case_line() { printf '%s\t%s\t%s\t%s' "$1" "$world" "$2" "$3"; shift 3; printf '\t%s' "$@"; echo; }
{
  case_line hello "$scratch/two.keys" "$scratch/hello"
  case_line two "$scratch/two.keys" "$replay" --seed 1
  case_line walk "$walk_keys" "$replay" --seed 1
  case_line short "$scratch/short.keys" "$replay" --seed 1
} >"$scratch/short.cases"
{
  case_line two "$scratch/two.keys" "$replay" --seed 1
  case_line long "$scratch/long.keys" "$replay" --seed 1
} >"$scratch/long.cases"

"$scratch/runner" "$rounds" "$scratch/short.cases" >"$scratch/short.res"
"$scratch/runner" "$long_rounds" "$scratch/long.cases" | sed 's/^two/two_long/' >"$scratch/long.res"

linkage() {
  if ldd "$1" >/dev/null 2>&1; then
    ldd "$1" | awk '{ print $1 }' | grep -v -e vdso -e ld-linux | sed 's/\.so.*//' | paste -sd' ' | sed 's/^/shared: /'
  else
    echo "static"
  fi
}

cpu=$(grep -m1 'model name' /proc/cpuinfo 2>/dev/null | cut -d: -f2- | sed 's/^ *//')
echo "Benchmark of $replay on the shipped world"
echo "Machine: nproc $(nproc), CPU ${cpu:-unknown}; $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "quorvane-replay: $(linkage "$replay"); quorvane: $(linkage "$build/quorvane")"
echo "Medians of $rounds interleaved rounds ($long_rounds for the 1,000,000 commands); spread = lowest..highest"
echo
cat "$scratch/short.res" "$scratch/long.res" | awk -F'\t' \
  -v walk_lines="$walk_lines" -v short_n=$short_count -v long_n=$long_count -v hello_kind="$hello_kind" '
  { ms[$1] = $2; lo[$1] = $3; hi[$1] = $4; kib[$1] = $5 }
  function row(label, name, extra) {
    printf "%-34s %9.3f ms  %8.3f..%-9.3f %6.2f MiB  %s\n", label, ms[name], lo[name], hi[name],
      kib[name] / 1024, extra
  }
  function per_command(name, base, n) { return (ms[name] - ms[base]) * 1000 / n }
  function verdict(ok) { return ok ? "met" : "NOT met" }
  END {
    printf "%-34s %12s  %-18s %10s  %s\n", "", "median", "spread", "peak", "per command"
    row("\"hello\", " hello_kind, "hello", "")
    row("two-Return run", "two", sprintf("%.2f x hello", ms["two"] / ms["hello"]))
    walk = per_command("walk", "two", walk_lines)
    row("winning route, " walk_lines " lines", "walk", sprintf("%.2f us", walk))
    short = per_command("short", "two", short_n)
    row("round trip, 10,000 commands", "short", sprintf("%.2f us", short))
    long = per_command("long", "two_long", long_n)
    row("round trip, 1,000,000 commands", "long", sprintf("%.2f us", long))
    print ""
    printf "Goals:\n"
    printf "  winning route at most 2 us a command: %.2f us, %s\n", walk, verdict(walk <= 2)
    printf "  two-Return run at most 1.0 ms: %.3f ms, %s\n", ms["two"], verdict(ms["two"] <= 1.0)
    printf "  two-Return run within 1.5 x hello: %.2f x, %s\n", ms["two"] / ms["hello"],
      verdict(ms["two"] <= 1.5 * ms["hello"])
    printf "  peak of the winning route at most 2.0 MiB: %.2f MiB, %s\n", kib["walk"] / 1024,
      verdict(kib["walk"] <= 2048)
    printf "  peak of 1,000,000 commands at most 2.0 MiB: %.2f MiB, %s\n", kib["long"] / 1024,
      verdict(kib["long"] <= 2048)
    printf "  per command flat from 10,000 to 1,000,000: %.2f us and %.2f us (%+.0f%%)\n", short, long,
      (short > 0) ? (long - short) / short * 100 : 0
  }'
