#!/usr/bin/env bash
# Paging back in an 80 x 24 terminal: at the command prompt PageUp shows
# the page before, with a note on the status row, back to the first line
# of the introduction; PageDown walks forward to the live screen, a page
# at a time with one row kept; another key goes back and is not typed, a
# line half typed survives the paging, and at the save question the keys
# do nothing.
#   scrollback_test.sh GAME WORLD_DIR
set -euo pipefail
game=$(realpath "$1") world=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/run_in_tmux.sh"
source "$here/game_process.sh"
tmux_prepare_play "$world"

QV_TMUX_ROWS=24 tmux_start "$scratch/play" "$game" --seed 1
pid=$(tmux_pane '#{pane_pid}')
tmux_wait_for 'Hit RETURN.'
settle 0 0
burst ""
burst ""
commands=("read proclamation" n look e w w look)
for line in "${commands[@]}"; do burst "$line"; done
live=$settled_screen

note='^ Looking back: lines ([0-9]+)-([0-9]+) of ([0-9]+)\. PageUp/PageDown; other keys return\. *$'
burst_keys PageDown
[ "$settled_screen" = "$live" ] || fail "PageDown on the live screen changed it"

# Up to the first page: the note counts down to line 1, and the first
# line of the introduction heads the page.
pages=0
first=
while [ "$first" != 1 ]; do
  burst_keys PageUp
  [[ $(tmux_row 1) =~ $note ]] || fail "no note on the status row while paging back"
  first=${BASH_REMATCH[1]}
  pages=$((pages + 1))
  ((pages < 20)) || fail "PageUp never reached the first line"
done
((pages >= 3)) || fail "only $pages pages back"
tmux_row 2 | grep -q '^Pettigrew, Pettigrew & Gloam, Solicitors' || fail "the first page is not the introduction's"
top=$settled_screen
burst_keys PageUp
[ "$settled_screen" = "$top" ] || fail "PageUp went past the first page"

# Down a page at a time: each begins with the row the one before ended
# with, and all of them together hold what was said, in order.
said=$scratch/said
tmux_screen | sed 1d >"$said"
while [[ $(tmux_row 1) =~ $note ]]; do
  last=$(tmux_row 24)
  burst_keys PageDown
  [[ $(tmux_row 1) =~ $note ]] || break
  [ "$(tmux_row 2)" = "$last" ] || fail "a page does not begin with the row the last one ended with"
  tmux_screen | sed 1,2d >>"$said"
done
[ "$settled_screen" = "$live" ] || fail "PageDown did not come back to the live screen"
grep -qx 'Hit RETURN\.' "$said" && fail "the page turn's prompt was kept"
grep -qx 'Hit RETURN to begin\.' "$said" || fail "the introduction's last line is missing"
echoes=$(grep '^>.' "$said" | tr '\n' '|')
expected=$(printf '>%s|' "${commands[@]^^}")
[ "$echoes" = "$expected" ] || fail "the commands paged through are $echoes, not $expected"

# Another key goes back to the live screen and is not typed.
burst_keys PageUp
burst x last
[ "$settled_screen" = "$live" ] || fail "x did not go back to the live screen, or was typed"

# So does a key the game has no use for, and the next key is typed.
burst_keys PageUp
count_reads || read_count=0
before=$read_count
tmux_keys Escape
sleep 0.3 # Escape alone is known only once no more of a sequence comes
settle "$before" 1
[ "$settled_screen" = "$live" ] || fail "Escape did not go back to the live screen"
burst_keys F5
burst_keys PageUp F5
[ "$settled_screen" = "$live" ] || fail "F5 did not go back to the live screen"

# A line half typed stays through the paging.
burst loo last
burst_keys PageUp PageDown
tmux_row 24 | grep -qx '>LOO *' || fail "the half-typed line was lost"
burst k
tmux_screen | grep -qx '>LOOK' || fail "the line typed on did not run"

# At the save question the keys are the question's, which ignores them.
burst save
question=$settled_screen
burst_keys PageUp
[ "$settled_screen" = "$question" ] || fail "PageUp paged at the save question"
burst one
tmux_screen | grep -qE '^>$' || fail "no prompt after the save"
echo "PageUp and PageDown page through what was said, and any other key comes back"
