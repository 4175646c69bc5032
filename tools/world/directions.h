// The twelve directions as the world source names them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace qv::world {

inline constexpr std::array<std::string_view, direction_count> direction_words = {
    "n", "ne", "e", "se", "s", "sw", "w", "nw", "u", "d", "in", "out"};
inline constexpr std::array<std::string_view, direction_count> direction_long_names = {
    "north", "northeast", "east", "southeast", "south", "southwest",
    "west",  "northwest", "up",   "down",      "in",    "out"};

// 1..12 for a short word ("ne") or a long name ("northeast"); 0 otherwise.
inline int direction_number(std::string_view name) {
  for (int d = 1; d <= direction_count; ++d) {
    const auto i = static_cast<std::size_t>(d - 1);
    if (name == direction_words[i] || name == direction_long_names[i]) return d;
  }
  return 0;
}

// The short word of direction d (1..12), or its number for any other d.
inline std::string direction_word(int d) {
  if (d >= 1 && d <= direction_count)
    return std::string(direction_words[static_cast<std::size_t>(d - 1)]);
  return std::to_string(d);
}

}  // namespace qv::world
