#!/usr/bin/env bash
# Rewrites the counts docs/WORLD.md quotes: the code block after the line
# "<!-- quorvane-world stats world -->" becomes the output of
# `quorvane-world stats world` from the build given.
set -euo pipefail
build=${1:-build/test}
top=$(cd "$(dirname "$0")/.." && pwd)
doc=$top/docs/WORLD.md
marker='<!-- quorvane-world stats world -->'
grep -qxF -- "$marker" "$doc" || { echo "no line \"$marker\" in $doc" >&2; exit 1; }
stats=$(mktemp)
trap 'rm -f "$stats" "$doc.tmp"' EXIT
(cd "$top" && "$top/$build/quorvane-world" stats world) >"$stats"
awk -v m="$marker" -v stats="$stats" '
  state == 0 { print; if ($0 == m) state = 1; next }
  state == 1 && /^```/ { print; while ((getline line < stats) > 0) print line; state = 2; next }
  state == 2 && /^```/ { print; state = 3; next }
  state == 2 { next }
  { print }' "$doc" >"$doc.tmp"
mv "$doc.tmp" "$doc"
