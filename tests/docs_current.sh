#!/usr/bin/env bash
# Checks that a committed document still matches what quorvane-world says
# of the world today, so a stale copy fails the suite.
#   docs_current.sh map   TOOL WORLD docs/map.dot
#     the whole file is `quorvane-world map WORLD`
#   docs_current.sh stats TOOL WORLD docs/WORLD.md
#     the code block after the line "<!-- quorvane-world stats world -->"
#     is `quorvane-world stats WORLD`
set -uo pipefail
[ $# -eq 4 ] || { echo "usage: docs_current.sh map|stats TOOL WORLD DOCUMENT" >&2; exit 2; }
what=$1 tool=$2 world=$3 doc=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
marker='<!-- quorvane-world stats world -->'

if ! "$tool" "$what" "$world" >"$scratch/now" 2>"$scratch/err"; then
  echo "quorvane-world $what $world failed:" >&2
  cat "$scratch/err" >&2
  exit 1
fi
case $what in
  map)
    cp "$doc" "$scratch/doc" 2>/dev/null || : >"$scratch/doc"
    fix="make map rewrites docs/map.dot and docs/map.svg" ;;
  stats)
    # The fenced block that follows the marker line.
    awk -v m="$marker" '$0 == m { found = 1; next }
      found == 1 && /^```/ { found = 2; next }
      found == 2 && /^```/ { exit }
      found == 2 { print }' "$doc" >"$scratch/doc"
    fix="make regen rewrites the block after \"$marker\"" ;;
  *) echo "docs_current.sh: unknown document kind $what" >&2; exit 2 ;;
esac
if ! diff -u "$scratch/doc" "$scratch/now"; then
  echo "$doc no longer matches quorvane-world $what $world; $fix" >&2
  exit 1
fi
