#!/usr/bin/env bash
# A game played in the real terminal with --transcript, as a player would
# report a fault, replays to the same screen: the keys as typed (a slip
# rubbed out, a line recalled with Up, the cursor moved with Left) and the
# seed the game chose itself, from the transcript alone.
#   transcript_replay_test.sh GAME REPLAY WORLD_DIR
set -euo pipefail
game=$(realpath "$1") replay=$(realpath "$2") world=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/run_in_tmux.sh"
tmux_prepare_play "$world"
report=$scratch/report.txt

tmux_start "$scratch/play" env TERM=xterm-256color "$game" --transcript "$report"
tmux_wait_for 'Hit RETURN.'
tmux_keys Enter
tmux_wait_for 'Hit RETURN to begin.'
tmux_keys Enter
tmux_wait_row 1 'Moves: 0 *$'
tmux_type 'lokk'
tmux_keys BSpace BSpace
tmux_type 'ok'
tmux_keys Enter
tmux_wait_row 1 'Moves: 1 *$'
tmux_keys Up Enter
tmux_wait_row 1 'Moves: 2 *$'
tmux_type 'i'
tmux_keys Left
tmux_type 'z'
tmux_keys Enter
tmux_wait_row 1 'Moves: 3 *$'
tmux_type 'save'
tmux_keys Enter
tmux_wait_for 'Enter save name >'
tmux_type 'reported'
tmux_keys Enter
tmux_wait_row 1 'Moves: 4 *$'
tmux_screen | sed -E 's/ +$//' >"$scratch/played"
# The player closes the terminal: the run still ends with its keys.
qv_tmux kill-session -t "$QV_TMUX_SESSION"
ended() { grep -qx '==== End of run ====' "$report"; }
qv_wait "the transcript's end" 15 ended || fail "the run's keys were not recorded: $(tail -n 5 "$report")"
tmux_stop

mkdir "$scratch/replay"
(cd "$scratch/replay" && "$replay" --from-transcript "$report" --saves . >"$scratch/replayed.out") ||
  fail "the replay failed"
sed -n '/^==== screen ====$/,$p' "$scratch/replayed.out" | tail -n +2 | sed -E 's/ +$//' >"$scratch/replayed"
if ! diff -u "$scratch/played" "$scratch/replayed"; then
  echo "FAIL: the transcript did not replay to the screen played" >&2
  exit 1
fi
cmp -s "$scratch/play/reported.SAV" "$scratch/replay/reported.SAV" ||
  fail "the replay's saved game differs from the one played"
echo "a game played in the terminal replays from its transcript to the same screen and save"
