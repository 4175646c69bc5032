#!/usr/bin/env bash
# The game in a real terminal: through the two pauses of the introduction
# to the title on a cleared screen, one command, then Ctrl-C, which must end it with
# status 130 and hand the terminal back as it was.
#   startup_test.sh GAME WORLD_DIR
set -euo pipefail
game=$(realpath "$1") world=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/run_in_tmux.sh"
tmux_prepare_play "$world"

# A plain shell in the pane, so what is left after the game can be seen.
tmux_start "$scratch/play" env HOME="$scratch" HISTFILE=/dev/null PS1='qv$ ' bash --norc --noprofile
tmux_wait_for 'qv$'
tmux_type "'$game'; echo \"EXIT:\$?\""
tmux_keys Enter

tmux_wait_for 'Hit RETURN.'
[ "$(tmux_pane '#{alternate_on}')" = 1 ] || fail "the game does not use the alternate screen"
tmux_type 'x '  # anything but Return is ignored
tmux_keys Up Enter
tmux_wait_for 'Hit RETURN to begin.'
tmux_keys Enter
tmux_wait_row 3 '^Quorvane *$'
tmux_wait_gone 'Hit RETURN'
if [ -n "${QV_SHOW_SCREEN:-}" ]; then tmux_screen; fi
[ -z "$(tmux_row 2 | tr -d ' ')" ] || fail "row 2 is not blank above the title"

# A command: echoed in capitals, the move counted on the status bar, and
# the room named there printed by "look".
tmux_wait_row 1 'Score: 0  Moves: 0 *$' || fail "the first status line is not at move 0"
tmux_type 'look'
tmux_keys Enter
tmux_wait_for '>LOOK' || fail "the typed command is not echoed in capitals"
tmux_wait_row 1 'Score: 0  Moves: 1 *$' || fail "the status line did not count the move"
room=$(tmux_row 1 | sed -E 's/^ //; s/ +Score:.*//')
[ -n "$room" ] || fail "the status line names no room"
tmux_screen | grep -qxF "$room" || fail "look did not print the room's name \"$room\""

tmux_keys C-c
tmux_wait_for 'EXIT:130' || fail "Ctrl-C did not end the game with status 130"

# The terminal as it was: main screen, cursor shown, keypad mode off, and
# the line discipline back to cooked mode with echo.
[ "$(tmux_pane '#{alternate_on} #{cursor_flag} #{keypad_flag}')" = "0 1 0" ] ||
  fail "terminal modes left as $(tmux_pane 'alternate #{alternate_on} cursor #{cursor_flag} keypad #{keypad_flag}')"
tmux_type 'stty -a | tr " ;" "\n\n" | grep -xE -- "-?(icanon|echo)" | tr "\n" " "; echo "ST""TY"'
tmux_keys Enter
tmux_wait_for 'STTY' || fail "the shell does not answer after the game"
tmux_wait_for 'icanon echo STTY' 2 || fail "the terminal is not back in cooked mode with echo"
echo "the game started, showed the title and left the terminal as it found it"
