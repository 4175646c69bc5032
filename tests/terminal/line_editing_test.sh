#!/usr/bin/env bash
# The command line as a player edits it in a real terminal that sends keys
# ncurses does not know (tmux with TERM=xterm-256color): Home and End in
# each dialect terminals use move to the line's ends, Left, Right, Delete
# and Ctrl-U edit it, and function keys and Alt with a letter type nothing.
# A capital is refused with a notice on the status row that goes at the
# next key.
#   line_editing_test.sh GAME WORLD_DIR
set -euo pipefail
game=$(realpath "$1") world=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/run_in_tmux.sh"
tmux_prepare_play "$world"

tmux_start "$scratch/play" env TERM=xterm-256color "$game"
tmux_wait_for 'Hit RETURN.'
tmux_keys Enter
tmux_wait_for 'Hit RETURN to begin.'
tmux_keys Enter
tmux_wait_gone 'Hit RETURN'
tmux_wait_row 1 'Moves: 0 *$'

# The row of the prompt being typed at, without its blanks at the end.
typing() { tmux_screen | grep '^>' | tail -n 1 | sed -E 's/ +$//'; }
typing_is() { [ "$(typing)" = "$1" ]; }
expect_typing() {
  qv_wait "the line \"$1\"" 15 typing_is "$1" || fail "$2: the line is \"$(typing)\", not \"$1\""
}

# tmux's own Home and End (ESC [1~ and ESC [4~, which this TERM does not
# name), then every other dialect sent as bytes.
tmux_type 'ook'
tmux_keys Home
tmux_type 'l'
tmux_keys End
tmux_type ' at'
expect_typing '>LOOK AT' "tmux's Home and End"
tmux_keys C-u
expect_typing '>' "Ctrl-U"
for pair in '[1~ [4~' '[H [F' 'OH OF' '[7~ [8~'; do
  read -r home end <<<"$pair"
  tmux_type 'ook'
  tmux_type $'\e'"$home"
  tmux_type 'l'
  tmux_type $'\e'"$end"
  tmux_type ' at'
  expect_typing '>LOOK AT' "Home ESC $home and End ESC $end"
  tmux_keys C-u
  expect_typing '>' "Ctrl-U after ESC $home"
done

# Left, Right and Delete; function keys and Alt-letters type nothing.
tmux_type 'lk'
tmux_keys Left
tmux_type 'oo'
tmux_keys Right F1 F5 F12 M-x M-O
tmux_type ' '
tmux_keys Home Right DC
tmux_type 'o'
tmux_keys End
tmux_type 'at'
expect_typing '>LOOK AT' "Left, Right and Delete, with function keys and Alt-letters"
tmux_keys Enter
tmux_wait_row 1 'Moves: 1 *$' || fail "the edited line was not taken"
tmux_screen | grep -qxF "I don't understand that." &&
  fail "the edited line was not understood"

# Caps Lock on: the notice stands on the status row, the line as it was;
# the next key takes it away and the status comes back whole.
status=$(tmux_row 1)
tmux_type 'l'
expect_typing '>L' "before the capital"
tmux_type 'O'
tmux_wait_row 1 '^ Commands are typed in lower case - is Caps Lock on\? *$' ||
  fail "no capitals notice on the status row"
expect_typing '>L' "the capital"
tmux_type 'o'
expect_typing '>LO' "after the capital"
tmux_wait_row 1 'Moves: 1 *$' || fail "the notice did not go at the next key"
[ "$(tmux_row 1)" = "$status" ] || fail "the status row came back as \"$(tmux_row 1)\""
tmux_type 'Ok'
expect_typing '>LOK' "a second capital of the line"
tmux_type 'X'
! tmux_wait_row 1 'Caps Lock' 1 2>/dev/null || fail "a second capital of the line showed the notice"
tmux_keys C-u
tmux_type 'look'
tmux_keys Enter
tmux_wait_row 1 'Moves: 2 *$' || fail "the line after the capitals was not taken"
echo "Home, End, Left, Right, Delete and Ctrl-U edit the line; other keys type nothing; a capital is explained"
