#!/usr/bin/env bash
# The game's process seen through /proc, for waits without fixed sleeps.
# Source after run_in_tmux.sh and set pid to the game's process id.
#
#   count_reads            set read_count to the bytes read so far
#   waiting_for_keys       true while the game is blocked waiting for input
#   game_gone              true once the game has ended
#   settle BEFORE COUNT    wait until the game has read BEFORE + COUNT bytes
#                          and waits for more (or has ended), then until the
#                          pane is still; the screen is left in settled_screen
#                          and on_settled, where defined, is called
#   burst TEXT [last]      type TEXT and Return (none with "last") as one
#                          burst, then settle
#   burst_keys KEY...      send keys by tmux name (PageUp, ...), then settle

pid=
read_count=0
settled_screen=

# Fails once the game has gone. No subshell: it runs in tight loops.
count_reads() {
  local key value
  while read -r key value; do
    if [ "$key" = rchar: ]; then
      read_count=$value
      return 0
    fi
  done 2>/dev/null <"/proc/$pid/io"
  return 1
}

# Blocked in poll or select: everything sent has been read and handled.
waiting_for_keys() {
  local call rest wchan
  read -r call rest 2>/dev/null <"/proc/$pid/syscall" || return 1
  case $call in 7 | 23 | 270 | 271) return 0 ;; esac  # poll, select, pselect6, ppoll
  read -r wchan 2>/dev/null <"/proc/$pid/wchan" || return 1
  [[ $wchan == *poll* || $wchan == *select* ]]
}

# Ended: no process, or one waiting to be reaped.
game_gone() {
  local stat
  read -r stat 2>/dev/null <"/proc/$pid/stat" || return 0
  stat=${stat##*) }
  [[ $stat == [ZX]* ]]
}

settle() {
  local before=$1 count=$2 deadline=$((SECONDS + QV_TMUX_TIMEOUT))
  while ! game_gone; do
    if count_reads && ((read_count >= before + count)) && waiting_for_keys; then break; fi
    if ((SECONDS >= deadline)); then fail "the game did not take its keys within ${QV_TMUX_TIMEOUT}s"; fi
    sleep 0.002
  done
  local last this
  last=$(tmux_screen)
  while :; do
    sleep 0.003
    this=$(tmux_screen)
    [ "$this" = "$last" ] && break
    last=$this
    if ((SECONDS >= deadline)); then fail "the screen did not settle"; fi
  done
  settled_screen=$this
  if declare -F on_settled >/dev/null; then on_settled; fi
}

burst() {
  local text=$1 enter=1 before
  [ "${2:-}" = last ] && enter=0
  count_reads || read_count=0
  before=$read_count
  local send=()
  [ -n "$text" ] && send+=(send-keys -t "$QV_TMUX_SESSION" -l -- "$text")
  if [ "$enter" -eq 1 ]; then
    [ ${#send[@]} -gt 0 ] && send+=(\;)
    send+=(send-keys -t "$QV_TMUX_SESSION" Enter)
  fi
  [ ${#send[@]} -gt 0 ] && qv_tmux "${send[@]}"
  settle "$before" $((${#text} + enter))
}

# A named key arrives as an escape sequence of at least three bytes.
burst_keys() {
  local before
  count_reads || read_count=0
  before=$read_count
  tmux_keys "$@"
  settle "$before" $((3 * $#))
}
