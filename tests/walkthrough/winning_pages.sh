#!/usr/bin/env bash
# Prints the lines of the winning pages, text records 64, 65 and 66, as a
# world's source has them: every line that is not blank, without its
# leading and trailing blanks, in record order. Fails when a record is
# missing or empty, so a check built on it cannot pass by accident.
#   winning_pages.sh WORLD_SOURCE_DIR
set -euo pipefail
world=${1:?usage: winning_pages.sh WORLD_SOURCE_DIR}
shopt -s nullglob
files=("$world"/*.yaml)
[ ${#files[@]} -gt 0 ] || { echo "winning_pages: no YAML files in $world" >&2; exit 1; }

for record in 64 65 66; do
  # The block scalar under "text:" of the list entry "- number: N": its
  # lines run until one that is indented no deeper than the entry's keys.
  lines=$(awk -v want="$record" '
    function indent(s) { match(s, /^ */); return RLENGTH }
    /^[[:space:]]*-[[:space:]]+number:[[:space:]]*[0-9]+[[:space:]]*(#.*)?$/ {
      n = $0; sub(/^[^:]*:[[:space:]]*/, "", n); sub(/[[:space:]#].*$/, "", n)
      in_entry = (n == want); in_text = 0
      key_indent = indent($0) + 2
      next
    }
    in_text {
      if ($0 ~ /^[[:space:]]*$/) next
      if (indent($0) <= key_indent) { in_text = 0 }
      else { line = $0; sub(/^[[:space:]]+/, "", line); sub(/[[:space:]]+$/, "", line); print line; next }
    }
    in_entry && /^[[:space:]]*text:[[:space:]]*[|>][-+]?[[:space:]]*$/ { in_text = 1; next }
    in_entry && indent($0) < key_indent && $0 !~ /^[[:space:]]*$/ { in_entry = 0 }
  ' "${files[@]}")
  if [ -z "$lines" ]; then
    echo "winning_pages: text record $record is missing or empty in $world" >&2
    exit 1
  fi
  printf '%s\n' "$lines"
done
