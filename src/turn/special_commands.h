// The handler of one-word commands (and of a verb word typed alone):
// directions, the Number Imp's answers, the one-letter commands, the meta
// commands, and the replies to a verb or a noun on its own.
#pragma once

#include <string>

#include "core/game.h"
#include "turn/turn_state.h"

namespace qv {

// Acts on the one word (or the verb word typed alone). "again" comes to
// Next::parse, unless the pass is itself a replay.
Next special_command(Game& g, const std::string& word, const TurnState& turn);

}  // namespace qv
