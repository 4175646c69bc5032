#!/usr/bin/env bash
# The tmux helpers can fail: a text that never appears, a row that does not
# match, and a text that never goes are all reported, and what does appear
# is found.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/run_in_tmux.sh"
command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 77; }
trap tmux_stop EXIT

status=0
expect() {  # expect 0|1 DESCRIPTION COMMAND...
  local want=$1 what=$2
  shift 2
  "$@" 2>/dev/null
  local got=$?
  [ "$got" -eq 0 ] || got=1
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: $what (status $got, wanted $want)" >&2
    status=1
  fi
}

tmux_start /tmp bash --norc --noprofile -c 'printf "first row\nsecond row\n"; exec cat'
expect 0 "a text on screen is found" tmux_wait_for "second row" 5
expect 0 "row 2 matches" tmux_wait_row 2 '^second row$' 2
expect 1 "a missing text times out" tmux_wait_for "no such text" 1
expect 1 "a wrong row is reported" tmux_wait_row 1 '^second' 1
expect 1 "a text that stays does not go" tmux_wait_gone "first row" 1
tmux_type 'typed'
expect 0 "typed keys arrive" tmux_wait_for "typed" 5
[ "$(tmux_screen | wc -l)" -eq 25 ] || { echo "FAIL: the pane is not 25 rows" >&2; status=1; }
[ "$(tmux_pane '#{pane_width}x#{pane_height}')" = 80x25 ] || { echo "FAIL: the pane is not 80x25" >&2; status=1; }
exit $status
