// The room's scenery answering for itself: what its prose names, where the
// command names no object at hand.
#pragma once

#include <optional>

#include "core/game.h"
#include "parser/command.h"

namespace qv {

// The answer of the current room's scenery to a command whose noun phrase
// is no noun word, only begins with one, or names an object that is not
// here: its description for examine, read and look through, its refusal
// for the rest. Nothing when no entry of the room has the phrase as a word,
// and for the verbs that take words rather than things (say, go).
std::optional<Next> answer_from_scenery(Game& g, const Command& c);

}  // namespace qv
