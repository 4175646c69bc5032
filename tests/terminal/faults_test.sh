#!/usr/bin/env bash
# The real game under hostile conditions, in tmux: a terminal that cannot
# place its cursor, Ctrl-\, a data file that is a pipe (with and without a
# SIGTERM while the game starts), and a file-size limit while saving. Each
# must end cleanly, or go on, and leave the terminal as it was found.
#   faults_test.sh GAME WORLD_DIR
set -euo pipefail
game=$(realpath "$1") world=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/run_in_tmux.sh"
tmux_prepare_play "$world"
play=$scratch/play

tmux_start "$play" env HOME="$scratch" HISTFILE=/dev/null PS1='qv$ ' bash --norc --noprofile
tmux_wait_for 'qv$'

# Runs COMMAND in the pane's shell after a cleared screen; "EXIT:<status>"
# follows when it ends.
run() {
  tmux_type "clear; $1; echo \"EXIT:\$?\""
  tmux_keys Enter
}

# Waits for the end of the last run with STATUS, on the main screen with the
# cursor shown and the keypad mode off.
ended_with() {
  tmux_wait_for "EXIT:$1" || fail "$2: not ended with status $1"
  [ "$(tmux_pane '#{alternate_on} #{cursor_flag} #{keypad_flag}')" = "0 1 0" ] ||
    fail "$2: terminal left as $(tmux_pane 'alternate #{alternate_on} cursor #{cursor_flag} keypad #{keypad_flag}')"
}

# --- A terminal without cursor addressing is refused -----------------------
run "TERM=dumb '$game'"
ended_with 1 "TERM=dumb"
tmux_screen | grep -qF 'TERM is "dumb", a terminal that cannot move its cursor' ||
  fail "TERM=dumb is not refused with a message naming it"
qv_tmux capture-pane -p -J -t "$QV_TMUX_SESSION" |
  grep -qF '(such as xterm or linux); quorvane --plain plays in any terminal, or with none' ||
  fail "the refusal of TERM=dumb does not name quorvane --plain"

# --- Ctrl-\ ends the game like Ctrl-C ----------------------------------------
run "ulimit -c 0; '$game'"
tmux_wait_for 'Hit RETURN.'
tmux_keys 'C-\'
ended_with 131 "Ctrl-\\"
tmux_screen | grep -qi 'core dumped' && fail "Ctrl-\\ dumped core"

# --- Word.Fil a pipe: the fatal path, naming it ------------------------------
mv "$play/Word.Fil" "$scratch/Word.Fil"
mkfifo "$play/Word.Fil"
run "'$game' 2>'$scratch/stderr'"
tmux_wait_for 'Fatal internal error - hit [RETURN] to exit.' 5 || fail "a pipe as Word.Fil hangs the game"
tmux_keys Enter
ended_with 1 "Word.Fil a pipe"
grep -qF "Word.Fil" "$scratch/stderr" || fail "stderr does not name Word.Fil: $(cat "$scratch/stderr")"
grep -qF "not a file" "$scratch/stderr" || fail "stderr does not say Word.Fil is no file: $(cat "$scratch/stderr")"

# The same start, ended by SIGTERM as soon as it runs: it must end at the
# next safe point, whatever the game was doing.
rm -f "$scratch/pid"
run "bash -c 'echo \$\$ >\"$scratch/pid\"; exec \"$game\"' 2>/dev/null"
qv_wait "the game's pid" 5 test -s "$scratch/pid" || fail "the game did not start"
sleep 0.5
kill -TERM "$(cat "$scratch/pid")"
ended_with 143 "SIGTERM while starting on a pipe"
rm "$play/Word.Fil"
mv "$scratch/Word.Fil" "$play/Word.Fil"

# --- A file-size limit while saving: the disk-full warning, nothing lost -----
printf 'an earlier save\r\n' >"$play/keep.SAV"
run "(ulimit -f 4; exec '$game')"
tmux_wait_for 'Hit RETURN.'
tmux_keys Enter
tmux_wait_for 'Hit RETURN to begin.'
tmux_keys Enter
tmux_wait_row 1 'Moves: 0 *$'
tmux_type save
tmux_keys Enter
tmux_wait_for 'Enter save name >'
tmux_type keep
tmux_keys Enter
tmux_wait_for 'Warning - output disk is full!' || fail "no disk-full warning at the file-size limit"
tmux_wait_row 1 'Moves: 1 *$' || fail "the game did not go on after the warning"
tmux_type quit
tmux_keys Enter
tmux_wait_for 'Do you wish to leave the game?'
tmux_type yes
tmux_keys Enter
ended_with 0 "the file-size limit"
[ "$(cat "$play/keep.SAV")" = $'an earlier save\r' ] || fail "the earlier save was changed"
left=$(cd "$play" && ls -A | grep -vxE 'Word.Fil|ROOM.DAT|Text.Dat|Detail.Fil|story.beg|keep.SAV|\.stamp' || true)
[ -z "$left" ] || fail "files left behind: $left"
echo "TERM=dumb, Ctrl-\\, a pipe for Word.Fil, SIGTERM at start-up and a file-size limit all ended or went on cleanly"
