#!/usr/bin/env bash
# Installs the Debian packages a target needs, only when they are missing.
# As root it runs apt-get (updating the lists first); otherwise it prints
# the one command to run and fails. PACKAGE:COMMAND counts as present when
# COMMAND is on PATH, whichever package brought it (node's own npm, say).
set -euo pipefail

missing=()
for arg in "$@"; do
  pkg=${arg%%:*}
  if [ "$pkg" != "$arg" ] && command -v "${arg#*:}" >/dev/null 2>&1; then
    continue
  fi
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing ${missing[*]} ..."
  export DEBIAN_FRONTEND=noninteractive
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  # Quiet unless it fails, when apt's own words explain why.
  if ! { apt-get -o DPkg::Lock::Timeout=900 update -qq && apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "Could not install ${missing[*]}." >&2
    exit 1
  fi
else
  echo "Missing packages. Run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
