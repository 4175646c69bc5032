#!/usr/bin/env bash
# `make deb` of the source, as a make of its own (not a job of the make
# that runs the tests), writing the packages into DEBDIR; PKGDIR, when
# given, is the build folder instead of the usual one.
#   make_deb.sh SOURCE_DIR DEBDIR [PKGDIR]
set -uo pipefail
unset MAKEFLAGS MFLAGS MAKELEVEL
args=(JOBS=4 DEBDIR="$2")
[ $# -lt 3 ] || args+=(PKGDIR="$3")
log=$(mktemp)
trap 'rm -f "$log"' EXIT
make -C "$1" --no-print-directory deb "${args[@]}" >"$log" 2>&1 ||
  { echo "FAIL: make deb failed:" >&2; cat "$log" >&2; exit 1; }
cat "$log"
