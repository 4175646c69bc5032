#!/usr/bin/env bash
# Helpers for driving a program in a real terminal: a detached tmux session
# of 80 x 25 on a private tmux server, so tests never touch anyone's own
# sessions. Source this file and call tmux_stop in your EXIT trap.
#
#   tmux_start DIR COMMAND...    start COMMAND in DIR in a new 80 x 25 pane
#                                (QV_TMUX_COLS and QV_TMUX_ROWS for another size)
#   tmux_keys KEY...             send keys by tmux name (Enter, C-c, Up, ...)
#   tmux_type TEXT               send TEXT literally
#   tmux_screen                  print the 25 rows of the pane
#   tmux_row N                   print row N (from 1)
#   tmux_escapes                 print the pane with its colour escape codes
#   tmux_pane FORMAT             a tmux format of the pane (#{alternate_on}, ...)
#   tmux_wait_for TEXT [SECS]    wait until the screen contains TEXT
#   tmux_wait_row N REGEX [SECS] wait until row N matches the extended REGEX
#   tmux_wait_gone TEXT [SECS]   wait until the screen no longer contains TEXT
#   tmux_stop                    kill the session and its server
#
# Waits poll the pane and fail (status 1, with the screen on stderr) after
# SECS seconds, 15 by default: no fixed sleeps.

QV_TMUX_SOCKET=${QV_TMUX_SOCKET:-qv-test-$$-$RANDOM}
QV_TMUX_SESSION=qv
QV_TMUX_TIMEOUT=${QV_TMUX_TIMEOUT:-15}

qv_tmux() { tmux -L "$QV_TMUX_SOCKET" -f /dev/null "$@"; }

tmux_start() {
  local dir=$1
  shift
  qv_tmux new-session -d -s "$QV_TMUX_SESSION" -x "${QV_TMUX_COLS:-80}" -y "${QV_TMUX_ROWS:-25}" -c "$dir" "$@" || return 1
  qv_tmux set-option -t "$QV_TMUX_SESSION" remain-on-exit on >/dev/null
}

tmux_keys() { qv_tmux send-keys -t "$QV_TMUX_SESSION" "$@"; }
tmux_type() { qv_tmux send-keys -t "$QV_TMUX_SESSION" -l "$1"; }
tmux_screen() { qv_tmux capture-pane -p -t "$QV_TMUX_SESSION"; }
tmux_row() { tmux_screen | sed -n "${1}p"; }
tmux_escapes() { qv_tmux capture-pane -p -e -t "$QV_TMUX_SESSION"; }
tmux_pane() { qv_tmux display-message -p -t "$QV_TMUX_SESSION" "$1"; }

# A new socket name afterwards: a server just killed may still hold the old
# socket, and a start on it would then fail at once.
tmux_stop() {
  qv_tmux kill-server >/dev/null 2>&1 || true
  QV_TMUX_SOCKET=qv-test-$$-$RANDOM
}

# qv_wait DESCRIPTION SECS COMMAND...: polls until COMMAND succeeds.
qv_wait() {
  local what=$1 secs=$2
  shift 2
  local deadline=$((SECONDS + secs))
  while ! "$@"; do
    if ((SECONDS >= deadline)); then
      echo "timed out after ${secs}s waiting for $what; the screen was:" >&2
      tmux_screen | sed 's/^/  |/' >&2
      return 1
    fi
    sleep 0.05
  done
}

qv_screen_has() { tmux_screen | grep -qF -- "$1"; }
qv_screen_lacks() { ! qv_screen_has "$1"; }
qv_row_matches() { tmux_row "$1" | grep -qE -- "$2"; }

tmux_wait_for() { qv_wait "\"$1\"" "${2:-$QV_TMUX_TIMEOUT}" qv_screen_has "$1"; }
tmux_wait_gone() { qv_wait "\"$1\" to go" "${2:-$QV_TMUX_TIMEOUT}" qv_screen_lacks "$1"; }
tmux_wait_row() { qv_wait "row $1 to match /$2/" "${3:-$QV_TMUX_TIMEOUT}" qv_row_matches "$1" "$2"; }

# The common start of a terminal test: skips (77) without tmux, fails
# without a compiled world, and copies the world into $scratch/play; the
# scratch folder and the tmux server go when the script exits.
tmux_prepare_play() {
  command -v tmux >/dev/null || { echo "tmux is not installed" >&2; exit 77; }
  [ -f "$1/Word.Fil" ] || { echo "FAIL: no compiled world in $1" >&2; exit 1; }
  scratch=$(mktemp -d)
  trap 'tmux_stop; rm -rf "$scratch"' EXIT
  mkdir "$scratch/play"
  cp "$1"/* "$scratch/play/"
}

# A failed check: the reason, then the screen as it stood.
fail() {
  echo "FAIL: $*" >&2
  tmux_screen | sed 's/^/  |/' >&2
  exit 1
}
