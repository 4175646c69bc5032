// The handler of one-word commands (and of a verb word typed alone):
// directions, the Number Imp's answers, the one-letter commands, the meta
// commands, and the replies to a verb or a noun on its own.
#pragma once

#include "core/game.h"

namespace qv {

// Acts on command_text with parse_flag 0. "again" leaves reparse_flag set
// for the turn loop.
Next special_command(Game& g);

}  // namespace qv
