// The words of the twelve directions, in direction order (north is 1): the
// game's fixed tables, its data checks and the world compiler all use these.
#pragma once

#include <array>
#include <string_view>

#include "state/game_state.h"

namespace qv::directions {

inline constexpr std::array<std::string_view, direction_count> short_words = {
    "n", "ne", "e", "se", "s", "sw", "w", "nw", "u", "d", "in", "out"};

inline constexpr std::array<std::string_view, direction_count> long_names = {
    "north", "northeast", "east", "southeast", "south", "southwest",
    "west",  "northwest", "up",   "down",      "in",    "out"};

}  // namespace qv::directions
