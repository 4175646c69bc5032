#!/usr/bin/env bash
# Follows docs/WORLD.md's "first room in ten minutes" on a scratch copy of
# the world, taking the room, the text, the object, the words and the key
# file from the document itself, then checks the world strictly, builds it
# and plays the keys: the new room, its notice, its scenery, the object's
# description and reading, and the new verb must work.
# As the document tells its reader, the numbers are the ones `stats` gives
# as free, so a world grown since the document was written passes too.
#   world_walkthrough.sh TOOL REPLAY WORLD_SOURCE DOC [--break | --grown]
# --break first gives "snatch" another verb number in the copy of the
# document, to show that a walk-through that no longer works is reported.
# --grown first adds an object and a text of an author's own at the free
# numbers, which the walk-through must then leave to them.
set -uo pipefail
tool=$(realpath "$1") replay=$(realpath "$2") source=$(realpath "$3") doc=$(realpath "$4")
mode=${5:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$doc" "$scratch/doc.md"
[ "$mode" = --break ] && sed -i 's/`- snatch: 1`/`- snatch: 2`/' "$scratch/doc.md"
# The section's fenced blocks, out of their list indentation, one a file.
awk '/^## Your first room in ten minutes/ { on = 1; next }
     on && /^## / { exit }
     on && /^ *```/ { if (inside) { inside = 0 } else { inside = 1; n++ }; next }
     on && inside { sub(/^   /, ""); print > (dir "/block" n) }' dir="$scratch" "$scratch/doc.md"
for n in 1 2 3 4; do [ -s "$scratch/block$n" ] || fail "the walk-through has no block $n"; done

world=$scratch/world
cp -r "$source" "$world"

# The document's room, text and object numbers, each put where the world
# has a free one (in one pass, so no number is replaced twice).
take_stats() {
  "$tool" stats "$world" >"$scratch/stats" 2>&1 || fail "stats:
$(cat "$scratch/stats")"
}
# next_free VAR KIND: the next free number of KIND, or a failure when none is.
next_free() {
  local n
  n=$(grep "^$2 " "$scratch/stats" | sed -n 's/.*next free \([0-9]*\).*/\1/p')
  [ -n "$n" ] || fail "the world has no $2 number free: $(grep "^$2 " "$scratch/stats")"
  printf -v "$1" %s "$n"
}
if [ "$mode" = --grown ]; then
  # An object only while one is left over for the walk-through's ice pick.
  take_stats
  next_free spare objects
  if [ "$spare" -lt "$(sed -n 's/^objects .* of \([0-9]*\),.*/\1/p' "$scratch/stats")" ]; then
    printf '\n  - number: %s\n    name: a spare thimble\n    location: 1000\n' "$spare" \
      >>"$world/objects.yaml"
  fi
  next_free spare texts
  printf '\n  - number: %s\n    text: |\n      A text that nothing shows yet.\n' "$spare" \
    >>"$world/texts.yaml"
fi
take_stats
numbers() { sed -n 's/^ *- number: \([0-9]*\)$/\1/p' "$1"; }
doc_room=$(numbers "$scratch/block1" | tail -n 1) doc_text=$(numbers "$scratch/block2" | head -n 1)
doc_object=$(numbers "$scratch/block3" | head -n 1)
[ -n "$doc_room" ] && [ -n "$doc_text" ] && [ -n "$doc_object" ] ||
  fail "the walk-through's blocks do not number a room, a text and an object"
next_free room rooms
next_free text texts
next_free object objects
renumber() {
  perl -pe "s/\\b($doc_room|$doc_text|$doc_object)\\b/{$doc_room => $room, $doc_text => $text, $doc_object => $object}->{\$1}/ge" "$@"
}
for n in 1 2 3; do renumber "$scratch/block$n" >"$scratch/renumbered" && mv "$scratch/renumbered" "$scratch/block$n"; done
# Block 1: the orchard's new last line and exits, then the new room.
orchard_line=$(grep -F 'garden lies south, and' "$scratch/block1" | sed 's/^ *//')
orchard_exits=$(awk '/- number: 17$/ { on = 1 } on && /exits:/ { sub(/^ */, ""); print; exit }' "$scratch/block1")
[ -n "$orchard_line" ] && [ -n "$orchard_exits" ] || fail "block 1 does not change the orchard"
awk -v line="$orchard_line" -v exits="$orchard_exits" '
  /- number: 17$/ { orchard = 1 }
  orchard && /garden lies south\.$/ { sub(/garden lies south\./, line) }
  orchard && /exits:/ { sub(/exits:.*/, exits); orchard = 0 }
  { print }' "$world/rooms-grounds.yaml" >"$scratch/rooms" && mv "$scratch/rooms" "$world/rooms-grounds.yaml"
{ echo; sed -n "/- number: $room\$/,\$p" "$scratch/block1"; } >>"$world/rooms-grounds.yaml"
cat "$scratch/block2" >>"$world/texts.yaml"
{ echo; cat "$scratch/block3"; } >>"$world/objects.yaml"
# Step 5: the noun, the verb word it stands beside, and the new verb word.
mapfile -t words < <(sed -n '/^5\. The words/,/^$/p' "$scratch/doc.md" | tr '\n' ' ' |
  grep -o '`- [a-z ]*: [0-9]*`' | tr -d '`' | renumber)
[ "${#words[@]}" -eq 3 ] || fail "step 5 does not name a noun, a verb word and a new one"
sed -i "s/^nouns:\$/nouns:\n  ${words[0]}/; s/^  ${words[1]}\$/  ${words[1]}\n  ${words[2]}/" \
  "$world/vocabulary.yaml"

"$tool" check --strict "$world" >"$scratch/check" 2>&1 || fail "check --strict:
$(cat "$scratch/check")"
"$tool" build --strict "$world" "$scratch/built" >"$scratch/build" 2>&1 || fail "build:
$(cat "$scratch/build")"
(cd "$scratch/built" && tail -n +2 "$scratch/block4" | "$replay" --seed 1 >"$scratch/play") ||
  fail "the replay failed"
for text in "The Ice House" '"ICE HOUSE. KEEP SHUT.' "Old straw, packed with sawdust" \
  "A stout door, hung to keep the cold in" "The door stays shut, as the notice insists." \
  ">SNATCH ICE PICK" "Taken." "A wicked little spike on an ash handle" \
  "Stamped into the handle: PROPERTY OF THE ICE HOUSE." "You're carrying an ice pick."; do
  grep -qF -- "$text" "$scratch/play" || fail "the play lacks \"$text\":
$(sed -n '/^==== screen ====$/,$p' "$scratch/play")"
done
echo "the walk-through builds, checks strictly and plays"
