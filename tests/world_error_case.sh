#!/usr/bin/env bash
# Runs `quorvane-world check` on one broken world (tests/world_errors/<case>)
# and requires it to fail, with every line of the case's `expected` file
# somewhere in its output. An optional `args` file adds options (--strict).
set -uo pipefail
tool=$(realpath "$1") case_dir=$(realpath "$2")

args=()
if [ -f "$case_dir/args" ]; then read -r -a args <"$case_dir/args"; fi
if [ ! -s "$case_dir/expected" ]; then
  echo "no expected fragment in $case_dir/expected"
  exit 1
fi

# Sanitizer reports must not pass for the compiler's own failure.
export ASAN_OPTIONS=${ASAN_OPTIONS:-exitcode=99} UBSAN_OPTIONS=${UBSAN_OPTIONS:-exitcode=98}
output=$(cd "$(dirname "$case_dir")" && "$tool" check "${args[@]}" "$(basename "$case_dir")" 2>&1)
status=$?

# With an `ordered` file beside it, the fragments must also come in the
# order `expected` gives (a cause before what follows from it).
ordered=0
[ -f "$case_dir/ordered" ] && ordered=1

failed=0
if [ "$status" -eq 0 ]; then
  echo "check passed, but this world is broken"
  failed=1
elif [ "$status" -ne 1 ]; then
  echo "check ended with status $status instead of 1"
  failed=1
fi
rest=$output
while IFS= read -r fragment || [ -n "$fragment" ]; do
  [ -z "$fragment" ] && continue
  if ! grep -qF -- "$fragment" <<<"$output"; then
    echo "expected fragment missing from the output: $fragment"
    failed=1
  elif [ "$ordered" -eq 1 ]; then
    if [[ "$rest" != *"$fragment"* ]]; then
      echo "expected fragment out of order: $fragment"
      failed=1
    else
      rest=${rest#*"$fragment"}
    fi
  fi
done <"$case_dir/expected"

if [ "$failed" -ne 0 ]; then
  echo "--- output of quorvane-world check:"
  echo "$output"
fi
exit "$failed"
