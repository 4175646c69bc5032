// The two magic words: BRAZBOR at the chasm (and the fall that awaits
// whoever crosses without it) and KRAZNYA before the witch.
#pragma once

#include <optional>
#include <string>

#include "core/game.h"
#include "rules/barring.h"

namespace qv {

// `word` said as a whole command: a magic word said where it works, by a
// player who has understood its document and holds the shimmering object,
// for the first time, takes effect; returns the text it shows, or 0 when
// it is only a word.
int say_magic_word(GameState& s, const std::string& word);
// The chasm: crossing it before BRAZBOR is a fall to the death; any other
// move, nothing.
std::optional<Next> chasm_bars(Game& g, const TriedMove& move);

}  // namespace qv
