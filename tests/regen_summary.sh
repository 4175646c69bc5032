#!/usr/bin/env bash
# make regen's summary, run in a scratch repository: a golden it changed
# and one it wrote new must both be listed, and an untouched one not.
#   regen_summary.sh SUMMARY_SCRIPT
set -uo pipefail
script=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$scratch" || exit 1
mkdir -p scripts tests/transcripts/group
cp "$script" scripts/
printf 'old\n' >tests/transcripts/group/changed.out
printf 'same\n' >tests/transcripts/group/kept.out
git init -q . && git add . &&
  git -c user.name=t -c user.email=t@t commit -q -m start || fail "no scratch repository"
printf 'new\n' >tests/transcripts/group/changed.out
printf 'first\n' >tests/transcripts/group/added.out
summary=$(scripts/$(basename "$script") 2>&1) || fail "the summary failed: $summary"
grep -q 'tests/transcripts/group/changed.out' <<<"$summary" || fail "no changed file in: $summary"
grep -q 'new: tests/transcripts/group/added.out' <<<"$summary" || fail "no new file in: $summary"
! grep -q 'kept.out' <<<"$summary" || fail "an unchanged file listed in: $summary"
echo "the summary lists the changed golden and the new one"
