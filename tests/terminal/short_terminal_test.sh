#!/usr/bin/env bash
# An 80 x 24 terminal, one row short of the game's screen, played beside an
# 80 x 25 one with the same seed and keys: at every wait the short one
# shows the same screen less one row, and loses nothing the player has not
# seen: at the introduction's pauses both pages whole, at every prompt the
# status bar on top, at the foot a blank row until the text reaches it;
# then a save question, a long list and a room after a restore. A smaller
# terminal shows the notice, which says how to leave, and Ctrl-C leaves.
#   short_terminal_test.sh GAME REPLAY WORLD_DIR KEYS
set -euo pipefail
game=$(realpath "$1") replay=$(realpath "$2") world=$(realpath "$3") keys=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/run_in_tmux.sh"
source "$here/game_process.sh"
tmux_prepare_play "$world"
cp -r "$scratch/play" "$scratch/short"

# A game late in the winning route, before the strongroom's "take all".
(cd "$scratch/play" && { printf '\n\n'; sed -n '3,181p' "$keys"; printf 'save\nlate\n'; } |
  "$replay" --seed 1 >/dev/null) || fail "the replay tool could not save the late game"
cp "$scratch/play/late.SAV" "$scratch/short/"

declare -A pids
start() {
  QV_TMUX_SESSION=$1 QV_TMUX_ROWS=$2 tmux_start "$3" "$game" --seed 1
  pids[$1]=$(QV_TMUX_SESSION=$1 tmux_pane '#{pane_pid}')
}
in_session() {
  local QV_TMUX_SESSION=$1 pid=${pids[$1]}
  shift
  "$@"
}
start full 25 "$scratch/play"
start short 24 "$scratch/short"
QV_TMUX_SESSION=short  # the screen a failure shows
for s in full short; do in_session $s tmux_wait_for 'Hit RETURN.'; done

# The short screen must be the full one less row LEFT (1, 2 or 25; "any"
# for whichever fits).
same_but_row() {
  local left=$1 what=$2 full short n
  full=$(in_session full tmux_screen)
  short=$(in_session short tmux_screen)
  for n in 1 2 25; do
    [ "$left" = any ] || [ "$left" = "$n" ] || continue
    [ "$(sed "${n}d" <<<"$full")" = "$short" ] && return 0
  done
  echo "FAIL: $what: the 80 x 24 screen is not the 80 x 25 one less row $left" >&2
  diff <(echo "$full") <(echo "$short") | sed 's/^/  /' >&2
  exit 1
}
# At a prompt the status bar stays on top.
at_prompt() {
  same_but_row any "$1"
  in_session short tmux_row 1 | grep -qE 'Score: -?[0-9]+ +Moves: [0-9]+ *$' ||
    fail "$1: the status bar is not on top of the 80 x 24 screen"
}
both() { for s in full short; do in_session $s "$@"; done; }

both settle 0 0
same_but_row 25 "the introduction's first page"
both burst ""
same_but_row 1 "the introduction's second page"
in_session short tmux_row 1 | grep -q 'Pettigrew' && fail "row 1 of page 2 is the first page's"
both burst ""
at_prompt "the first prompt"
[ -z "$(in_session short tmux_row 24 | tr -d ' ')" ] || fail "the foot is not blank at the start"

# The reading, moves until the text reaches the foot, then on.
for line in "read proclamation" n look e w w look "examine urns" s; do
  both burst "$line"
  at_prompt ">$line"
done
same_but_row 2 "the screen full of text"
both burst save
same_but_row 1 "the save question"
in_session short tmux_row 24 | grep -qx 'Enter save name >' || fail "the save question is not at the foot"
both burst one
at_prompt "after saving"

# A restored game late on: the room, then a long list that scrolls.
both burst restore
both burst late
at_prompt "the restored strongroom"
for line in inventory "drop all" "take all"; do
  both burst "$line"
  at_prompt ">$line"
done
in_session short tmux_screen | grep -qx 'A string of pearls: Taken.' || fail "the list's end is not shown"

# One row fewer still: the notice, which goes when the room comes back.
in_session short qv_tmux resize-window -t short -y 23
in_session short tmux_wait_for 'Ctrl-C' || fail "no notice in 80 x 23"
in_session short tmux_screen | tr -s ' \n' '  ' | grep -qF 'quorvane --plain plays in any terminal' ||
  fail "the notice does not name quorvane --plain"
in_session short tmux_screen | tr -s ' \n' '  ' | grep -qF 'at least 80 x 24. This one is 80 x 23' ||
  fail "the notice does not name the sizes"
in_session short qv_tmux resize-window -t short -y 24
in_session short tmux_wait_for 'A string of pearls: Taken.' || fail "the game did not come back at 80 x 24"

# Ctrl-C leaves from the notice, with the status of an interrupt.
tmux_stop
QV_TMUX_SESSION=small
QV_TMUX_ROWS=23 tmux_start "$scratch/short" env HOME="$scratch" HISTFILE=/dev/null \
  PS1='qv$ ' bash --norc --noprofile
tmux_wait_for 'qv$'
tmux_type "'$game'; echo \"EXIT:\$?\""
tmux_keys Enter
tmux_wait_for 'Ctrl-C' || fail "no notice in 80 x 23"
tmux_keys C-c
tmux_wait_for 'EXIT:130' || fail "Ctrl-C did not leave the notice with status 130"
echo "80 x 24 shows every screen of 80 x 25 but one row the player loses nothing by"
