#!/usr/bin/env bash
# Fails when a file of the plain line mode holds anything but printable
# characters and line feeds: an escape, a carriage return, a bell, a colour
# code would each reach a screen reader or a pipe as noise.
#   check_plain_text.sh FILE
set -euo pipefail
file=${1:?usage: check_plain_text.sh FILE}
if LC_ALL=C grep -qn '[^[:print:]]' "$file"; then
  echo "FAIL: $file holds control characters:" >&2
  LC_ALL=C grep -n '[^[:print:]]' "$file" | head -n 5 | cat -A | sed 's/^/  |/' >&2
  exit 1
fi
