#!/usr/bin/env bash
# What `make regen` rewrote, for review: the goldens and documents it
# changed (git diff --stat), then the ones it wrote new, which git does not
# know yet and so would not show.
#   regen-summary.sh [PATH]...   (default: the goldens and docs/WORLD.md)
set -euo pipefail
cd "$(dirname "$0")/.."
paths=("$@")
[ ${#paths[@]} -gt 0 ] || paths=(tests/transcripts tests/walkthrough tests/plain docs/WORLD.md)
git diff --stat -- "${paths[@]}"
git ls-files --others --exclude-standard -- "${paths[@]}" | sed 's/^/ new: /'
