#!/usr/bin/env bash
# Follows docs/WORLD.md's "first room in ten minutes" on a scratch copy of
# the world, taking the room, the text, the object, the words and the key
# file from the document itself, then checks the world strictly, builds it
# and plays the keys: the new room, its notice and the new verb must work.
#   world_walkthrough.sh TOOL REPLAY WORLD_SOURCE DOC [--break]
# --break first gives "snatch" another verb number in the copy of the
# document, to show that a walk-through that no longer works is reported.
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
# Block 1: the orchard's new last line and exits, then the new room.
orchard_line=$(grep -F 'garden lies south, and' "$scratch/block1" | sed 's/^ *//')
orchard_exits=$(awk '/- number: 17$/ { on = 1 } on && /exits:/ { sub(/^ */, ""); print; exit }' "$scratch/block1")
[ -n "$orchard_line" ] && [ -n "$orchard_exits" ] || fail "block 1 does not change the orchard"
awk -v line="$orchard_line" -v exits="$orchard_exits" '
  /- number: 17$/ { orchard = 1 }
  orchard && /garden lies south\.$/ { sub(/garden lies south\./, line) }
  orchard && /exits:/ { sub(/exits:.*/, exits); orchard = 0 }
  { print }' "$world/rooms-grounds.yaml" >"$scratch/rooms" && mv "$scratch/rooms" "$world/rooms-grounds.yaml"
{ echo; sed -n '/- number: 141$/,$p' "$scratch/block1"; } >>"$world/rooms-grounds.yaml"
cat "$scratch/block2" >>"$world/texts.yaml"
{ echo; cat "$scratch/block3"; } >>"$world/objects.yaml"
# Step 5: the noun, the verb word it stands beside, and the new verb word.
mapfile -t words < <(sed -n '/^5\. The words/,/^$/p' "$scratch/doc.md" | tr '\n' ' ' |
  grep -o '`- [a-z ]*: [0-9]*`' | tr -d '`')
[ "${#words[@]}" -eq 3 ] || fail "step 5 does not name a noun, a verb word and a new one"
sed -i "s/^nouns:\$/nouns:\n  ${words[0]}/; s/^  ${words[1]}\$/  ${words[1]}\n  ${words[2]}/" \
  "$world/vocabulary.yaml"

"$tool" check --strict "$world" >"$scratch/check" 2>&1 || fail "check --strict:
$(cat "$scratch/check")"
"$tool" build --strict "$world" "$scratch/built" >"$scratch/build" 2>&1 || fail "build:
$(cat "$scratch/build")"
(cd "$scratch/built" && tail -n +2 "$scratch/block4" | "$replay" --seed 1 >"$scratch/play") ||
  fail "the replay failed"
for text in "The Ice House" '"ICE HOUSE. KEEP SHUT.' ">SNATCH ICE PICK" "Taken." \
  "You're carrying an ice pick."; do
  grep -qF -- "$text" "$scratch/play" || fail "the play lacks \"$text\":
$(sed -n '/^==== screen ====$/,$p' "$scratch/play")"
done
echo "the walk-through builds, checks strictly and plays"
