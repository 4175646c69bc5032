// Listening and smelling: what the world says the room sounds or smells
// like, or the engine's own reply where it says nothing.
#pragma once

#include <optional>
#include <string_view>

#include "core/game.h"

namespace qv {

// The answer to a sense word ("listen", "smell", "sniff") in the room the
// player stands in; nothing for any other word.
std::optional<Next> answer_sense(Game& g, std::string_view word);

}  // namespace qv
