#!/usr/bin/env bash
# Carrying, saving and restoring in a real terminal: the real game in tmux,
# in a scratch copy of the world. The player takes and drops several
# objects (one, a list, from the shelf and from the display stand), saves,
# quits, starts the game again, restores, and must find everything where
# it was: the inventory, the room's list and the score. Between the two
# runs the save file must exist, and each run must end with status 0 and
# hand the terminal back (main screen).
#   save_restore_story.sh GAME WORLD_DIR
set -euo pipefail
game=$(realpath -m "$1") world=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/run_in_tmux.sh"
tmux_prepare_play "$world"
save_name=qvstory

# The reply after the last line ECHO (a prompt and what was typed at it,
# which the game echoes in capitals) holds every TEXT, and the game waits
# at a fresh prompt after it.
replied() {
  local echo=$1
  shift
  tmux_screen | awk -v echo="$echo" '
    { line[NR] = $0; sub(/[[:space:]]+$/, "", line[NR]) }
    line[NR] == echo { start = NR }
    END {
      if (!start) exit 1
      for (i = NR; i > start && line[i] == ""; i--) {}
      if (i == start || line[i] != ">") exit 1
      for (j = start + 1; j < i; j++) reply = reply line[j] "\n"
      printf "%s", reply
    }' >"$scratch/reply" || return 1
  local text
  for text in "$@"; do grep -qF -- "$text" "$scratch/reply" || return 1; done
}

# Types TEXT and Return at PROMPT, then waits for a reply holding every
# further argument.
answer() {
  local prompt=$1 text=$2
  shift 2
  tmux_type "$text"
  tmux_keys Enter
  qv_wait "the reply to \"$text\" with: $*" "$QV_TMUX_TIMEOUT" replied "$prompt${text^^}" "$@" ||
    fail "\"$text\" did not get the reply expected"
}
# A command at the game's prompt.
play() { answer '>' "$@"; }

# The game waits at PROMPT: the last line that is not blank is PROMPT.
waits_at() { [ "$(tmux_screen | sed 's/[[:space:]]*$//' | grep -v '^$' | tail -n 1)" = "$1" ]; }
at_prompt() { waits_at '>'; }

# Types COMMAND and Return, then waits for the game to ask with PROMPT.
play_asks() {
  tmux_type "$1"
  tmux_keys Enter
  qv_wait "\"$2\" after \"$1\"" "$QV_TMUX_TIMEOUT" waits_at "$2" || fail "\"$1\" did not ask \"$2\""
}

# Starts the game from the shell of the pane and goes through the
# introduction to the first prompt.
start_game() {
  tmux_type "clear; '$game'; echo \"EXIT:\$?\""
  tmux_keys Enter
  tmux_wait_for 'Hit RETURN.' || fail "the game did not start"
  tmux_keys Enter
  tmux_wait_for 'Hit RETURN to begin.' || fail "no second page of the introduction"
  tmux_keys Enter
  tmux_wait_for 'The Front Drive' || fail "the game did not reach the first room"
  qv_wait "the first prompt" "$QV_TMUX_TIMEOUT" at_prompt || fail "no prompt after the introduction"
}

# Quits with confirmation; the game must end with status 0 on the main screen.
quit_game() {
  play_asks quit 'Do you wish to leave the game? ["YES" to confirm]: >'
  tmux_type yes
  tmux_keys Enter
  tmux_wait_for 'EXIT:' || fail "the game did not end after quit was confirmed"
  tmux_screen | grep -qx 'EXIT:0' || fail "the game did not exit with status 0"
  [ "$(tmux_pane '#{alternate_on}')" = 0 ] || fail "the game left the terminal on its alternate screen"
}

carried='You'"'"'re carrying a lamp, a knapsack, a gasmask and a jewelled rapier.'
lying='Beside you there lies a bar of soap and an Indian rope.'

tmux_start "$scratch/play" env HOME="$scratch" HISTFILE=/dev/null PS1='qv$ ' bash --norc --noprofile
tmux_wait_for 'qv$'

# --- First run: carry things about, save, quit -----------------------------
start_game
play w 'The Stable Yard'
play w 'The Tack Room' 'Beside you there lies a knapsack.'
play 'take knapsack' 'Taken.'
play 'take rope from shelf' 'An Indian rope: Taken.'
play e 'The Stable Yard'
play n 'The Kitchen Garden'
play 'enter shed' 'The Potting Shed'
play 'take lamp' 'Taken.'
play out 'The Kitchen Garden'
play e 'The Kitchen'
play n 'The Scullery'
play 'take soap and gasmask' 'A gasmask: Taken.' 'A bar of soap: Taken.'
play s 'The Kitchen'
play s 'The Back Corridor'
play s 'The Gun Room'
play 'take rapier from stand' 'A jewelled rapier: Taken.'
play 'drop soap and rope' 'A bar of soap: Dropped.' 'An Indian rope: Dropped.'
play i "$carried"
play look 'The Gun Room' "$lying"
play score 'You have scored 20 out of 500'
play_asks save 'Enter save name >'
answer 'Enter save name >' "$save_name"
qv_wait "the save file" "$QV_TMUX_TIMEOUT" test -s "$scratch/play/$save_name.SAV" || fail "no save file $save_name.SAV"
quit_game

# --- Second run: a fresh game, then the restore ----------------------------
start_game
play i 'You'"'"'re carrying nothing.'
play_asks restore 'Enter restore name >'
answer 'Enter restore name >' "$save_name" 'The Gun Room' "$lying"
play i "$carried"
play look 'The Gun Room' "$lying"
play score 'You have scored 20 out of 500'
play n 'The Back Corridor'
play s 'The Gun Room' "$lying"
quit_game
echo "the real game kept the carried and the dropped objects and the score across save, quit, a new start and restore"
