#!/usr/bin/env bash
# A world build that fails part-way (here a file-size limit, as a full disk
# would) must leave the set of four files it was replacing whole, name the
# file and the reason, and leave no temporary file behind.
#   world_build_limit.sh TOOL SMALL_WORLD_SOURCE LARGE_WORLD_SOURCE
set -uo pipefail
tool=$(realpath "$1") small=$(realpath "$2") large=$(realpath "$3")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$tool" build "$small" "$out" || fail "the small world does not build"
before=$(cd "$out" && sha256sum -- *)

# Enough for the large world's Word.Fil, not for its ROOM.DAT.
err=$( (ulimit -f 20 && exec "$tool" build "$large" "$out") 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "the build ended with status $status, not 1: $err"
grep -qE "$out/[A-Za-z.]+: cannot write the file: File too large" <<<"$err" ||
  fail "the message does not name the file and the reason: $err"
[ "$(cd "$out" && sha256sum -- *)" = "$before" ] || fail "the old files were changed: $(ls -l "$out")"
[ "$(ls -A "$out" | tr '\n' ' ')" = "ROOM.DAT Text.Dat Word.Fil story.beg " ] ||
  fail "files left behind: $(ls -A "$out" | tr '\n' ' ')"
echo "the failed build named its file and reason and left the old set whole"
