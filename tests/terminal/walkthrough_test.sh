#!/usr/bin/env bash
# The whole winning route in a real terminal: the real game in tmux plays a
# key file (the raw key stream, one line a burst), in a scratch copy of the
# compiled world. It passes when every --expect text and every line of the
# winning pages (text records 64 to 66 of the world's source) showed on a
# screen along the way, the game exited with status 0, and the terminal was
# handed back usable (main screen, cursor shown, cooked mode with echo).
# Skips (status 77) without tmux or without the key file.
#   walkthrough_test.sh GAME REPLAY WORLD_DIR WORLD_SOURCE KEYS [--expect TEXT]...
#
# The random numbers: the game seeds them from the clock, the key file was
# made with seed 1. So the route starts from a game saved by the replay tool
# with seed 1 at its first prompt: after the introduction's two Returns the
# script restores it, then types the rest of the key file. A later question
# of the Number Imp is drawn afresh; when he laughs at a number of the key
# file, the script tries his other answers in turn.
#
# Waiting without fixed sleeps: after each burst the script waits until the
# game has read at least the keys sent (its read count in /proc) and sits
# blocked waiting for more, then until two captures of the pane agree.
set -euo pipefail
[ $# -ge 5 ] || { echo "usage: walkthrough_test.sh GAME REPLAY WORLD_DIR WORLD_SOURCE KEYS [--expect TEXT]..." >&2; exit 2; }
game=$(realpath -m "$1") replay=$(realpath -m "$2") world=$(realpath -m "$3")
world_source=$(realpath -m "$4") keys=$(realpath -m "$5")
shift 5
expects=()
while [ $# -gt 0 ]; do
  case $1 in
    --expect) expects+=("$2"); shift 2 ;;
    *) echo "walkthrough_test: unknown option $1" >&2; exit 2 ;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
source "$here/run_in_tmux.sh"
source "$here/game_process.sh"

[ -f "$keys" ] || { echo "no key file $keys yet: nothing to play"; exit 77; }
mapfile -t lines <"$keys"
ends_in_return=1  # a last key without a Return after it is sent alone
[ -z "$(tail -c 1 "$keys")" ] || ends_in_return=0
if [ ${#lines[@]} -lt 3 ] || [ -n "${lines[0]}" ] || [ -n "${lines[1]}" ]; then
  echo "FAIL: $keys must begin with the introduction's two Returns (two empty lines)" >&2
  exit 1
fi

tmux_prepare_play "$world"
screens=$scratch/screens.log
: >"$screens"

# The seed-1 start, saved at the first prompt.
start_name=qvwalk
(cd "$scratch/play" && printf '\n\nsave\n%s\n' "$start_name" | "$replay" --seed 1 >/dev/null) ||
  fail "the replay tool could not save the seed-1 start"
[ -f "$scratch/play/$start_name.SAV" ] || fail "no saved start $start_name.SAV"

# Every settled screen goes to the log the checks read at the end.
on_settled() {
  printf '%s\n' "$settled_screen" >>"$screens"
  printf '%s\n' '----' >>"$screens"
}

# After a number typed to the Number Imp: did he laugh at it?
imp_laughed_at() {
  tmux_screen | awk -v echo=">$1" '$0 == echo { after = 1; laughed = 0; next }
    after && /at your wrong answer\.$/ { laughed = 1 } END { exit laughed ? 0 : 1 }'
}
imp_answers=(73 3120 496 840 24)

# --- The run ---------------------------------------------------------------
tmux_start "$scratch/play" env HOME="$scratch" HISTFILE=/dev/null PS1='qv$ ' bash --norc --noprofile
tmux_wait_for 'qv$'
tmux_type "sh -c 'echo \$\$ >\"$scratch/pid\"; exec \"$game\"'; echo \"EXIT:\$?\""
tmux_keys Enter
qv_wait "the game to start" "$QV_TMUX_TIMEOUT" test -s "$scratch/pid"
pid=$(cat "$scratch/pid")
tmux_wait_for 'Hit RETURN.'
[ "$(tmux_pane '#{alternate_on}')" = 1 ] || fail "the game does not use the alternate screen"

count_reads || fail "cannot read the game's read count in /proc/$pid/io"
settle "$read_count" 0  # the first page, waiting
burst ""
burst ""
burst restore
burst "$start_name"
game_gone && fail "the game ended while restoring the seed-1 start"

for ((i = 2; i < ${#lines[@]}; i++)); do
  game_gone && fail "the game ended before line $((i + 1)) of $keys"
  line=${lines[i]}
  if ((i == ${#lines[@]} - 1 && !ends_in_return)); then
    burst "$line" last
    continue
  fi
  burst "$line"
  if [[ $line =~ ^[0-9]+$ ]] && ! game_gone && imp_laughed_at "$line"; then
    for answer in "${imp_answers[@]}"; do
      [ "$answer" = "$line" ] && continue
      burst "$answer"
      imp_laughed_at "$answer" || break
    done
  fi
done

game_gone || fail "the game still waits for keys after the last line of $keys"
tmux_wait_for 'EXIT:' || fail "the shell did not report the game's end"
tmux_screen | grep -qx 'EXIT:0' || fail "the game did not exit with status 0"

# The terminal as it was: main screen, cursor shown, keypad mode off, and
# the line discipline back to cooked mode with echo.
[ "$(tmux_pane '#{alternate_on} #{cursor_flag} #{keypad_flag}')" = "0 1 0" ] ||
  fail "terminal modes left as $(tmux_pane 'alternate #{alternate_on} cursor #{cursor_flag} keypad #{keypad_flag}')"
tmux_type 'stty -a | tr " ;" "\n\n" | grep -xE -- "-?(icanon|echo)" | tr "\n" " "; echo "ST""TY"'
tmux_keys Enter
tmux_wait_for 'STTY' || fail "the shell does not answer after the game"
tmux_wait_for 'icanon echo STTY' 2 || fail "the terminal is not back in cooked mode with echo"

# What the screens showed on the way.
trimmed=$scratch/screens.trimmed
sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' "$screens" >"$trimmed"
missing=0
for text in "${expects[@]}"; do
  grep -qF -- "$text" "$trimmed" || { echo "FAIL: no screen showed \"$text\"" >&2; missing=1; }
done
pages=$("$(dirname "$here")/walkthrough/winning_pages.sh" "$world_source") ||
  { echo "FAIL: cannot read the winning pages from $world_source" >&2; exit 1; }
while IFS= read -r page_line; do
  [ -n "$page_line" ] || continue
  grep -qxF -- "$page_line" "$trimmed" ||
    { echo "FAIL: no screen showed the winning pages' line \"$page_line\"" >&2; missing=1; }
done <<<"$pages"
if [ "$missing" -ne 0 ]; then
  echo "the last screens were:" >&2
  tail -n 60 "$screens" | sed 's/^/  |/' >&2
  exit 1
fi
echo "the real game played ${#lines[@]} lines of $keys to the winning pages and gave the terminal back"
