// The hints: for the puzzle of the room the player stands in, met and not
// yet solved, the next of its three texts, from a nudge to the answer.
#pragma once

#include <string_view>

#include "core/game.h"

namespace qv {

// True for the words that ask for a hint.
bool is_hint_word(std::string_view word);

// Shows the next hint of the puzzle here (the answer again once all are
// shown), or says there is nothing here to help with.
Next give_hint(Game& g);

}  // namespace qv
