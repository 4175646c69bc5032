#!/usr/bin/env bash
# The console as a player meets it: at 120 x 40 on a 256-colour terminal
# the screen stands in the middle and the status bar is yellow on the
# console's brown (not on the terminal's own colour 3, its yellow); the
# Up key recalls the last line and "undo" takes a move back; with NO_COLOR
# no colour code is sent at all; with the terminal's own eight or sixteen
# colours the bar is yellow on blue and the prompt white; and a key typed
# before the death question showed is not taken as its answer.
#   console_comfort_test.sh GAME WORLD_DIR LIFECYCLE_WORLD_DIR
set -euo pipefail
game=$(realpath "$1") world=$(realpath "$2") lifecycle=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/run_in_tmux.sh"
tmux_prepare_play "$world"

# The parameters of every SGR escape in the text on standard input, one a
# line ("38;5;130", "1", ...).
sgr_params() { grep -oE $'\e\\[[0-9;:]*m' | sed -E $'s/^\e\\[//; s/m$//'; }

# True when an SGR parameter list sets a colour: 30-37, 40-47, 90-97,
# 100-107, or 38/48 (256 or RGB). 39 and 49 (the defaults) set none.
sets_colour() { grep -qE '(^|;)(3[0-7]|4[0-7]|9[0-7]|10[0-7]|38|48)(;|:|$)'; }

start_game() {
  tmux_start "$scratch/play" env "$@" "$game"
  tmux_wait_for 'Hit RETURN.'
  tmux_keys Enter
  tmux_wait_for 'Hit RETURN to begin.'
  tmux_keys Enter
  tmux_wait_gone 'Hit RETURN'
}

# --- 120 x 40, 256 colours -------------------------------------------------
QV_TMUX_COLS=120 QV_TMUX_ROWS=40 start_game TERM=xterm-256color
# Centred: 80 x 25 in 120 x 40 leaves 20 columns left and 7 rows above.
tmux_wait_row 8 '^ {21}[A-Z].* Score: 0  Moves: 0 *$' || fail "the status bar is not centred on row 8"
[ "$(tmux_row 8 | cut -c1-70 | sed -E 's/ +$//' | wc -c)" -gt 21 ] || fail "row 8 holds no room name"
[ -z "$(tmux_row 7 | tr -d ' ')" ] || fail "something stands above the centred screen"
status=$(tmux_escapes | sed -n 8p | sgr_params)
grep -qxE '48;5;130' <<<"$status" || fail "the status bar's background is not brown (256-colour 130): $(tr '\n' ' ' <<<"$status")"
grep -qxE '38;5;227' <<<"$status" || fail "the status text is not yellow (256-colour 227)"
! grep -qxE '43|48;5;3' <<<"$status" || fail "the status bar is drawn with the terminal's colour 3"

tmux_type 'look'
tmux_keys Enter
tmux_wait_row 8 'Moves: 1 *$'
tmux_keys Up
look_twice() { [ "$(tmux_screen | grep -c '>LOOK')" -ge 2 ]; }
qv_wait "the line recalled" 15 look_twice || fail "Up did not recall the last line"
tmux_keys BSpace BSpace BSpace BSpace
tmux_type 'take proclamation'
tmux_keys Enter
tmux_wait_row 8 'Moves: 2 *$'
tmux_type 'undo'
tmux_keys Enter
prompt_after_undo() { tmux_screen | sed -n '/>UNDO/,$p' | grep -qE '^ {20}> *$'; }
qv_wait "the prompt after undo" 15 prompt_after_undo || fail "no prompt after undo"
tmux_screen | sed -n '/>UNDO/,$p' | grep -qE '^ {20}[A-Z]' || fail "undo did not describe the room afresh"
# Back at the move "take proclamation" was typed at; without undo, 3.
tmux_row 8 | grep -qE 'Moves: 1 *$' || fail "undo did not take the move back"
tmux_stop

# --- NO_COLOR ---------------------------------------------------------------
start_game TERM=xterm-256color NO_COLOR=1
tmux_type 'look'
screen_codes=$(tmux_escapes | sgr_params)
! sets_colour <<<"$screen_codes" || fail "colour codes sent despite NO_COLOR"
tmux_escapes | sed -n 1p | sgr_params | grep -qE '(^|;)7(;|$)' || fail "the status bar is not in reverse video"
grep -qE '(^|;)1(;|$)' <<<"$screen_codes" || fail "the typed text is not set apart in bold"
tmux_stop

# --- Eight and sixteen colours ----------------------------------------------
# The terminal's yellow would be the bar's brown too (yellow on yellow), and
# its blue on black is too dark for the prompt (rxvt-unicode: sixteen).
# sets SGR_LIST COLOUR...: one of the SGR parameter lists sets one of the
# colours ("44", "48;5;4", ...).
sets() {
  local list=$1 alternatives
  shift
  alternatives=$(IFS='|'; echo "$*")
  grep -qE "(^|[ ;])($alternatives)([ ;]|$)" <<<"$list"
}
for term in xterm screen linux rxvt-unicode; do
  start_game TERM=$term
  status=$(tmux_escapes | sed -n 1p | sgr_params | tr '\n' ' ')
  sets "$status" 44 '48;5;4' || fail "$term: the status bar is not on blue: $status"
  sets "$status" 33 93 '38;5;3' '38;5;11' || fail "$term: the status text is not yellow: $status"
  ! sets "$status" 43 '48;5;3' || fail "$term: the status bar is on the terminal's yellow: $status"
  prompt=$(tmux_escapes | grep -E '>' | tail -n 1 | sgr_params | tr '\n' ' ')
  sets "$prompt" 37 97 '38;5;7' '38;5;15' || fail "$term: the prompt is not white: $prompt"
  tmux_stop
done

# --- A key typed ahead of the death question --------------------------------
rm -f "$scratch"/play/*
cp "$lifecycle"/* "$scratch/play/"
start_game TERM=xterm-256color
tmux_type 'n'
tmux_keys Enter
tmux_wait_for 'A Windy Ledge'
# "b" arrives with the line that kills, before the question can show.
tmux_type $'jump\rb'
tmux_wait_for 'Begin again Restore or Quit?'
tmux_type 'x'  # not an answer: the question comes again
question_twice() { [ "$(tmux_screen | grep -c 'Begin again Restore or Quit?')" -ge 2 ]; }
qv_wait "the question twice" 15 question_twice || fail "the key typed ahead answered the death question"
tmux_type 'q'
game_ended() { [ "$(tmux_pane '#{pane_dead}')" = 1 ]; }
qv_wait "the game to end" 15 game_ended || fail "q did not end the game"
echo "centred, yellow on brown, recall and undo, NO_COLOR, eight and sixteen colours and the death question as a player meets them"
