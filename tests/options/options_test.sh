#!/usr/bin/env bash
# The programs' options as a table: each row runs a program and checks its
# exit status, what it wrote on standard output and standard error, and for
# some the files left behind. A row that fails prints the run in full.
#   options_test.sh GAME REPLAY WORLD_DIR WORLD_TOOL WORLD_SOURCE
set -uo pipefail
game=$(realpath -m "$1") replay=$(realpath -m "$2") world=$(realpath -m "$3")
tool=$(realpath -m "$4") source=$(realpath -m "$5")
s=$(mktemp -d)
trap 'rm -rf "$s"' EXIT
mkdir "$s/elsewhere" "$s/world" && cp "$world"/* "$s/world/"
touch "$s/a-file"
cd "$s/elsewhere" || exit 1
failures=0

# row NAME STATUS STDOUT_GREP STDERR_GREP STDIN -- COMMAND...
# An empty grep means "empty"; "*" means anything.
row() {
  local name=$1 want=$2 out_re=$3 err_re=$4 input=$5
  shift 6
  local got=0
  printf '%b' "$input" | "$@" >"$s/out" 2>"$s/err" || got=$?
  local bad=
  [ "$got" -eq "$want" ] || bad="status $got, wanted $want"
  for stream in out err; do
    local re=$out_re
    [ $stream = err ] && re=$err_re
    if [ -z "$re" ]; then
      [ -s "$s/$stream" ] && bad="$bad; std$stream not empty"
    elif [ "$re" != "*" ]; then
      grep -qE -- "$re" "$s/$stream" || bad="$bad; std$stream lacks /$re/"
    fi
  done
  if [ -n "$bad" ]; then
    echo "FAIL: $name: $bad" >&2
    sed 's/^/  out|/' "$s/out" | head -n 20 >&2
    sed 's/^/  err|/' "$s/err" | head -n 20 >&2
    failures=$((failures + 1))
  fi
}
# fact NAME TEST...: a check on what a row left behind.
fact() {
  local name=$1
  shift
  "$@" || { echo "FAIL: $name" >&2; failures=$((failures + 1)); }
}
lines_of() { wc -l <"$1"; }

quit='\n\nq\ny\n'
quit='\n\nq\ny\n'

# What every one of the three programs answers alike: help and version in
# two spellings, "--" ending the options, refusals naming the program.
for program in "$game" "$replay" "$tool"; do
  name=$(basename "$program")
  row "$name --help" 0 "^Usage: $name " '' '' -- "$program" --help
  fact "$name --help: where to report bugs, last" \
    test "$(tail -n 1 "$s/out")" = "Report bugs to the Quorvane issue tracker."
  fact "$name --help: no lower-case usage" bash -c "! grep -q 'usage:' '$s/out'"
  cp "$s/out" "$s/help"
  row "$name -h" 0 "^Usage: $name " '' '' -- "$program" -h
  fact "$name -h is --help" cmp -s "$s/out" "$s/help"
  row "$name --version" 0 "^$name \(Quorvane\) [0-9]" '' '' -- "$program" --version
  fact "$name --version: the copyright" grep -qx 'Copyright (c) 2024-2027 The Quorvane developers' "$s/out"
  fact "$name --version: the licence" grep -qE '^Licence: MIT( |$)' "$s/out"
  cp "$s/out" "$s/version"
  row "$name -V" 0 "^$name \(Quorvane\) [0-9]" '' '' -- "$program" -V
  fact "$name -V is --version" cmp -s "$s/out" "$s/version"
  row "$name --help first" 0 "^Usage: $name " '' '' -- "$program" --help --bogus
  row "$name, a refusal first" 2 '' "^$name: unrecognised option '--bogus'$" '' -- "$program" --bogus --help
  row "$name -x" 2 '' "^$name: unrecognised option '-x'$" '' -- "$program" -x
  row "$name -hV" 2 '' "^$name: unrecognised option '-hV'$" '' -- "$program" -hV
  row "$name --version=1" 2 '' "^$name: option '--version' takes no value$" '' -- "$program" --version=1
  fact "$name: no lower-case usage in a refusal" bash -c "! grep -q 'usage:' '$s/err'"
done
# After "--" an option's name is an argument like any other.
row "quorvane -- --help" 2 '' "^quorvane: unexpected argument '--help'$" '' -- "$game" -- --help
row "quorvane-replay -- --help" 2 '' "^quorvane-replay: unexpected argument '--help'$" '' -- "$replay" -- --help
row "quorvane-world -- --help" 2 '' "^quorvane-world: unknown command '--help'$" '' -- "$tool" -- --help
row "quorvane --plain --" 0 '^>Q$' '' "$quit" -- "$game" --plain --world "$s/world" --
cp -r "$source" "$s/-world-source"
row "quorvane-world check -- -world-source" 0 '' '' '' -- bash -c 'cd "$1" && shift && exec "$@"' - \
  "$s" "$tool" check -- -world-source
row "quorvane-world check -world-source" 2 '' "^quorvane-world: unrecognised option '-world-source'$" '' -- \
  bash -c 'cd "$1" && shift && exec "$@"' - "$s" "$tool" check -world-source
row "quorvane-world: an option for another command" 2 '' "^quorvane-world: option '--strict' does not go with map$" '' -- \
  "$tool" map --strict "$source"
row "quorvane-world --except-text N" 2 '' "'--except-text=x9' needs a text number" '' -- \
  "$tool" coverage --except-text x9 "$source" /dev/null
row help 0 '^Usage: quorvane \[OPTION\]' '' '' -- "$game" --help
row version 0 '^quorvane \(Quorvane\) [0-9]' '' '' -- "$game" --version
row "a bad option" 2 '' "^quorvane: unrecognised option '--bogus'$" '' -- "$game" --bogus
fact "a bad option: two lines, the second the hint" \
  test "$(lines_of "$s/err")" -eq 2 -a "$(tail -n 1 "$s/err")" = "Try 'quorvane --help' for more information."
row "an argument" 2 '' "unexpected argument 'look'" '' -- "$game" look
row "--world without its folder" 2 '' "option '--world' needs a value" '' -- "$game" --world
for option in --world --saves --transcript --seed; do
  row "$option=" 2 '' "^quorvane: option '$option' needs a value$" '' -- "$game" --plain "$option="
  row "$option ''" 2 '' "^quorvane: option '$option' needs a value$" '' -- "$game" --plain "$option" ''
done
row "--help with a value" 2 '' "option '--help' takes no value" '' -- "$game" --help=yes
row "a bad seed" 2 '' 'seed needs a whole number' '' -- "$game" --plain --seed 12x
row "a missing --world folder" 1 '' "no world folder '$s/none': no such folder" "$quit" -- \
  "$game" --plain --world "$s/none"
row "--world a file" 1 '' "'$s/a-file': it is not a folder" "$quit" -- "$game" --plain --world "$s/a-file"
row "an unwritable --saves" 1 '' "cannot make the folder '$s/a-file/saves'" "$quit" -- \
  "$game" --plain --world "$s/world" --saves "$s/a-file/saves"
cp "$game" "$s/a-program"
row "--saves a program" 1 '' "cannot make the folder '$s/a-program': something other than a folder is there" \
  "$quit" -- "$game" --plain --world "$s/world" --saves "$s/a-program"
fact "the program is left as it was" cmp -s "$game" "$s/a-program"
long=$(printf 'x%.0s' {1..300})
row "--saves failing half-way" 1 '' "cannot make the folder '$s/half/made/$long'" "$quit" -- \
  "$game" --plain --world "$s/world" --saves "$s/half/made/$long"
fact "no half-made folders are left" test ! -e "$s/half"
mkdir "$s/partial" && cp "$s/world/ROOM.DAT" "$s/partial/"
row "part of a world here" 1 '' \
  "^quorvane: the current folder holds part of a world: ROOM.DAT is here, but Word.Fil, Text.Dat and story.beg are missing$" \
  "$quit" -- bash -c 'cd "$1" && shift && exec "$@"' - "$s/partial" "$game" --plain
# Root writes anywhere: as root (as CI runs), a row about permissions
# runs as "nobody", in a folder of its own, as a player would meet it.
player=()
if [ "$(id -u)" -eq 0 ]; then
  player=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  chmod 0755 "$s" "$s/elsewhere" "$s/world"
fi
mkdir -m 0500 "$s/read-only"
[ ${#player[@]} -eq 0 ] || chown nobody:nogroup "$s/read-only"
row "a read-only --saves" 1 '' "cannot keep saved games in '$s/read-only'" "$quit" -- \
  "${player[@]}" "$game" --plain --world "$s/world" --saves "$s/read-only"
row "no terminal and no --plain" 1 '' 'must be a terminal; quorvane --plain plays in any terminal' '' -- \
  "$game" --world "$s/world"

# Playing: a world from elsewhere, saves in a folder of their own.
row "--world and --saves" 0 '^Enter save name >' '' '\n\nsave\nkeep\ngames\nq\ny\n' -- \
  "$game" --plain --world "$s/world" --saves "$s/my/saves" --seed 1
fact "the save is in --saves" test -f "$s/my/saves/keep.SAV"
fact "the folder made is private" test "$(stat -c %a "$s/my/saves")" = 700
fact "nothing saved beside the world or here" test ! -e "$s/world/keep.SAV" -a ! -e keep.SAV
fact "games lists --saves" grep -q '^keep\.SAV' "$s/out"
row "restore from --saves" 0 '^Enter restore name >' '' '\n\nrestore\nkeep\nq\ny\n' -- \
  "$game" --plain --world="$s/world" --saves="$s/my/saves"
fact "restored, not fatal" bash -c "! grep -q 'Fatal internal error' '$s/out'"

# The transcript: added to, typed lines in it, a failing one warns once.
for run in 1 2; do
  row "--transcript, run $run" 0 '^>Q$' '' '\n\nlook\nq\ny\n' -- \
    "$game" --plain --world "$s/world" --transcript "$s/transcript.txt"
done
fact "the transcript holds both runs" test "$(grep -c '^>LOOK$' "$s/transcript.txt")" -eq 2
fact "the transcript matches the screen" grep -qx 'Do you wish to leave the game? \["YES" to confirm\]: >Y' "$s/transcript.txt"
# Each run begins with its header and ends with its keys.
fact "each run has its header" test "$(grep -c '^==== Quorvane transcript ====$' "$s/transcript.txt")" -eq 2
fact "each run has its end" test "$(grep -c '^==== End of run ====$' "$s/transcript.txt")" -eq 2
header=$(sed -n '/^==== Quorvane transcript ====$/,/^====$/p' "$s/transcript.txt" | tail -n 6)
for field in '^Program: quorvane [0-9]' '^Date: 20[0-9][0-9]-[01][0-9]-[0-3][0-9]T[0-9:]{8}Z$' \
  '^Seed: [0-9]+$' "^World: $s/world\$"; do
  fact "the header: /$field/" grep -qE "$field" <<<"$header"
done
fact "the first line is the header's" test "$(head -n 1 "$s/transcript.txt")" = '==== Quorvane transcript ===='
# A run appended to a file whose last line is not ended starts on a line
# of its own.
printf 'notes of my own, no line break' >"$s/noted.txt"
row "--transcript after an unended line" 0 '^>Q$' '' "$quit" -- \
  "$game" --plain --world "$s/world" --transcript "$s/noted.txt"
fact "the header on a line of its own" test "$(sed -n 2p "$s/noted.txt")" = '==== Quorvane transcript ===='

# A reported game played again: with the seed the game chose from the
# clock, in the world the header names, the last run of the transcript
# replays to the screen its keys give with that seed, and saves the same
# game (the random numbers are in the save).
keys='\n\nlook\ni\nsave\nkept\nq\nno\nq\ny\n'
mkdir "$s/played" "$s/replayed" "$s/by-keys"
row "a game to report" 0 '^>I$' '' "$keys" -- \
  "$game" --plain --world "$s/world" --saves "$s/played" --transcript "$s/transcript.txt"
seed=$(sed -n 's/^Seed: //p' "$s/transcript.txt" | tail -n 1)
row "replayed from the transcript" 0 '^==== screen ====$' '' '' -- \
  "$replay" --from-transcript "$s/transcript.txt" --saves "$s/replayed"
cp "$s/out" "$s/from-transcript.out"
row "replayed from its keys" 0 '^==== screen ====$' '' "$keys" -- \
  "$replay" --seed "$seed" --world "$s/world" --saves "$s/by-keys"
fact "the same screen" cmp -s "$s/out" "$s/from-transcript.out"
fact "the last run, not the first" grep -q '^>I *$' "$s/from-transcript.out"
fact "the same saved game" cmp -s "$s/played/kept.SAV" "$s/replayed/kept.SAV"
row "--from-transcript=FILE, --world" 0 '^==== screen ====$' '' '' -- \
  "$replay" --from-transcript="$s/transcript.txt" --world "$s/world" --saves "$s/replayed"
fact "the same screen again" cmp -s "$s/out" "$s/from-transcript.out"

# What --from-transcript refuses, with status 2 and nothing played.
head -n "$(grep -n '^==== Keys typed' "$s/transcript.txt" | tail -n 1 | cut -d: -f1)" "$s/transcript.txt" \
  | head -n -1 >"$s/unended.txt"
printf 'The Front Drive\n>LOOK\n' >"$s/no-header.txt"
sed 's/^Seed: .*/Seed: many/' "$s/transcript.txt" >"$s/bad-seed.txt"
while IFS='|' read -r name pattern file rest; do
  # shellcheck disable=SC2086 # the rest is more options, or none
  row "--from-transcript: $name" 2 '' "$pattern" '' -- "$replay" --from-transcript "$file" $rest
done <<EOF_ROWS
a missing file|^quorvane-replay: cannot read the transcript '$s/none.txt': No such file or directory$|$s/none.txt|
a file without a header|^quorvane-replay: '$s/no-header.txt' holds no run of the game|$s/no-header.txt|
a run that did not end|^quorvane-replay: the last run in '$s/unended.txt' did not end|$s/unended.txt|
a header without a seed|^quorvane-replay: the last run in '$s/bad-seed.txt' has no seed|$s/bad-seed.txt|
with --seed|^quorvane-replay: --from-transcript gives the seed; drop --seed$|$s/transcript.txt|--seed 1
with --restore|^quorvane-replay: --from-transcript plays a new game; drop --restore$|$s/transcript.txt|--restore $s/played/kept.SAV
EOF_ROWS
row "--from-transcript without its file" 2 '' "^quorvane-replay: missing file after '--from-transcript'$" '' -- \
  "$replay" --from-transcript
row "--from-transcript ''" 2 '' "^quorvane-replay: missing file after '--from-transcript'$" '' -- \
  "$replay" --from-transcript ''

row "a transcript that cannot be written" 0 '^>Q$' "transcript '/dev/full' could not be written" \
  '\n\nlook\nlook\nq\ny\n' -- "$game" --plain --world "$s/world" --transcript /dev/full
fact "it warns once" test "$(lines_of "$s/err")" -eq 1
row "a transcript that cannot be opened" 1 '' "cannot write the transcript '$s/a-file/t'" '' -- \
  "$game" --plain --world "$s/world" --transcript "$s/a-file/t"
# A pipe no one reads would hold the game before anything is shown.
mkfifo "$s/a-pipe"
row "a transcript that is a pipe" 1 '' "^quorvane: cannot write the transcript '$s/a-pipe': it is a pipe, not a file$" \
  "$quit" -- timeout 20 "$game" --plain --world "$s/world" --transcript "$s/a-pipe"
row "a transcript that is a folder" 1 '' "^quorvane: cannot write the transcript '$s/world': it is a folder, not a file$" \
  "$quit" -- "$game" --plain --world "$s/world" --transcript "$s/world"

# A fault in the world's files is told under each program's own name.
mkdir "$s/broken" && : >"$s/broken/Word.Fil"
row "the game on a broken world" 1 '*' "^quorvane: Word.Fil in $s/broken: " '\n' -- \
  "$game" --plain --world "$s/broken" --seed 1
row "the replay tool on a broken world" 1 '*' "^quorvane-replay: Word.Fil in $s/broken: " '\n' -- \
  "$replay" --world "$s/broken" --seed 1

# Installed (the programs beside share/games/quorvane) and started where
# there is no world, the replay tool plays the installed world and saves
# per user, as the game does.
mkdir -p "$s/prefix/bin" "$s/prefix/games" "$s/prefix/share/games/quorvane" "$s/home" "$s/nothing-here"
cp "$replay" "$s/prefix/bin/" && cp "$game" "$s/prefix/games/" && cp "$s/world"/* "$s/prefix/share/games/quorvane/"
installed() { bash -c 'cd "$1" && shift && exec env -u XDG_DATA_HOME HOME="$0" "$@"' "$s/home" "$s/nothing-here" "$@"; }
row "the installed game" 0 '^>SAVE$' '' '\n\nsave\ngame\nq\ny\n' -- installed "$s/prefix/games/quorvane" --plain --seed 1
fact "the installed game saves per user" test -f "$s/home/.local/share/quorvane/game.SAV"
row "the installed replay tool" 0 '^==== screen ====$' '' '\n\nsave\nreplay\n' -- \
  installed "$s/prefix/bin/quorvane-replay" --seed 1
fact "the installed replay tool played the installed world" bash -c "! grep -q 'Fatal internal error' '$s/out'"
fact "the installed replay tool saves per user" test -f "$s/home/.local/share/quorvane/replay.SAV"
fact "nothing saved where it started" test -z "$(ls -A "$s/nothing-here")"

# The replay tool: the same folders, its defaults unchanged.
row "replay --world --saves" 0 '^==== screen ====$' '' '\n\nsave\nreplayed\n' -- \
  "$replay" --seed 1 --world "$s/world" --saves "$s/replay-saves"
fact "the replay's save is in --saves" test -f "$s/replay-saves/replayed.SAV"
row "replay, a missing --world" 2 '' "no world folder '$s/none'" '' -- "$replay" --world "$s/none"
row "replay, --saves without its folder" 2 '' "missing folder after '--saves'" '' -- "$replay" --saves
row "replay, an empty --world" 2 '' "missing folder after '--world'" '' -- "$replay" --world ''
row "replay, an empty --saves" 2 '' "missing folder after '--saves'" '' -- "$replay" --saves ''
row "replay, an empty --seed" 2 '' 'seed needs a whole number' '' -- "$replay" --seed ''

# Output that is lost and input that cannot be read end with a reason and
# status 1; past a file-size limit (ulimit -f 0 on the program alone, its
# messages going through a pipe) a write fails and is told, rather than
# the signal ending the program (status 153).
row "replay to a full disk" 1 '' '^quorvane-replay: standard output could not be written: No space left on device$' \
  '\n\nlook\n' -- bash -c 'exec "$@" >/dev/full' - "$replay" --seed 1 --world "$s/world"
row "replay past a file-size limit" 1 '' '^quorvane-replay: standard output could not be written: File too large$' \
  '\n\nlook\n' -- bash -c 'set -o pipefail; (ulimit -f 0; exec "$@" >"$0") 2>&1 | cat >&2' \
  "$s/limited.out" "$replay" --seed 1 --world "$s/world"
row "replay reading a folder" 1 '*' '^quorvane-replay: standard input could not be read: Is a directory$' '' -- \
  bash -c 'exec "$@" <"$0"' "$s/world" "$replay" --seed 1 --world "$s/world"
row "--plain reading a folder" 1 '*' '^quorvane: standard input could not be read$' '' -- \
  bash -c 'exec "$@" <"$0"' "$s/world" "$game" --plain --seed 1 --world "$s/world"
row "--plain, a transcript past a file-size limit" 0 '^>Q$' "transcript '$s/limited.txt' could not be written" \
  '\n\nlook\nq\ny\n' -- \
  bash -c 'set -o pipefail; { (ulimit -f 0; exec "$@") 2>&1 1>&3 3>&- | cat >&2; } 3>&1 | cat' - \
  "$game" --plain --seed 1 --world "$s/world" --transcript "$s/limited.txt"

[ "$failures" -eq 0 ] || { echo "$failures failed" >&2; exit 1; }
echo "all option rows pass"
