#!/usr/bin/env bash
# Fails when an include in src/ points up the order of folders.
# Usage: check-layers.sh SRC_DIR FOLDER... (the folders lowest first)
# A file in a folder may include its own folder and the folders before it.
set -euo pipefail

src=$1
shift
declare -A rank
i=0
for folder in "$@"; do
  rank[$folder]=$i
  i=$((i + 1))
done

status=0
for dir in "$src"/*/; do
  folder=$(basename "$dir")
  if [ -z "${rank[$folder]+set}" ]; then
    echo "$dir: a folder missing from the order of folders" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line target; do
    target=${target%%/*}
    if [ -z "${rank[$target]+set}" ]; then
      echo "$file:$line: includes \"$target/\", a folder missing from the order" >&2
      status=1
    elif [ "${rank[$target]}" -gt "${rank[$folder]}" ]; then
      echo "$file:$line: $folder/ includes $target/, which comes after it" >&2
      status=1
    fi
  done < <(grep -HnoE '^#include "[a-z_]+/' "$dir"* 2>/dev/null \
             | sed -E 's/#include "//')
done
exit $status
