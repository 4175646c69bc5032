#!/usr/bin/env bash
# Fails when an include in src/ points up the order of folders, or past it:
# a folder of src/ named in angle brackets, or a path climbing out with "../".
# Usage: check-layers.sh SRC_DIR FOLDER... (the folders lowest first)
# A file in a folder may include its own folder and the folders before it,
# always as "folder/file.h".
set -euo pipefail

src=$1
shift
declare -A rank
i=0
for folder in "$@"; do
  rank[$folder]=$i
  i=$((i + 1))
done

# Every folder of src/, ordered or not, for the angle-bracket check.
declare -A own
for dir in "$src"/*/; do
  own[$(basename "$dir")]=1
done

status=0
refuse() {
  echo "$1" >&2
  status=1
}

for dir in "$src"/*/; do
  folder=$(basename "$dir")
  if [ -z "${rank[$folder]+set}" ]; then
    refuse "$dir: a folder missing from the order of folders"
    continue
  fi
  while IFS=: read -r file line text; do
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^/\>]+)/ ]]; then
      target=${BASH_REMATCH[1]}
      if [ -n "${rank[$target]+set}${own[$target]+set}" ]; then
        refuse "$file:$line: includes <$target/...>; the folders of src/ are included in quotes"
      fi
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*) ]]; then
      path=${BASH_REMATCH[1]}
      if [[ $path == ../* || $path == */../* ]]; then
        refuse "$file:$line: includes \"$path\", which climbs out of its folder"
      elif [[ $path == */* ]]; then
        target=${path%%/*}
        if [ -z "${rank[$target]+set}" ]; then
          refuse "$file:$line: includes \"$target/\", a folder missing from the order"
        elif [ "${rank[$target]}" -gt "${rank[$folder]}" ]; then
          refuse "$file:$line: $folder/ includes $target/, which comes after it"
        fi
      fi
    fi
  done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include' "$dir"* 2>/dev/null || true)
done
exit $status
