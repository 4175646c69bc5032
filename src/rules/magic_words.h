// The two magic words: learnt from the parchment and the scroll once the
// potion is drunk, BRAZBOR said at the chasm (and the fall that awaits
// whoever crosses without it) and KRAZNYA before the witch.
#pragma once

#include <optional>
#include <string>

#include "core/game.h"
#include "rules/barring.h"

namespace qv {

// Reading `document`, the parchment or the scroll, in the hands: after the
// potion it is understood, its word learnt and the reading scored; returns
// the text to show (understood or not), or 0 for any other object.
int read_magic_document(GameState& s, int document);
// `word` said as a whole command: a magic word said where it works, by a
// player who has understood its document and holds the shimmering object,
// for the first time, takes effect; returns the text it shows, or 0 when
// it is only a word.
int say_magic_word(GameState& s, const std::string& word);
// The chasm: crossing it before BRAZBOR is a fall to the death; any other
// move, nothing.
std::optional<Next> chasm_bars(Game& g, const TriedMove& move);

}  // namespace qv
