// The twelve directions as the world source names them.
#pragma once

#include <string>
#include <string_view>

#include "state/direction_words.h"

namespace qv::world {

// 1..12 for a short word ("ne") or a long name ("northeast"); 0 otherwise.
inline int direction_number(std::string_view name) {
  for (int d = 1; d <= direction_count; ++d) {
    const auto i = static_cast<std::size_t>(d - 1);
    if (name == directions::short_words[i] || name == directions::long_names[i]) return d;
  }
  return 0;
}

// The short word of direction d (1..12), or its number for any other d.
inline std::string direction_word(int d) {
  if (d >= 1 && d <= direction_count)
    return std::string(directions::short_words[static_cast<std::size_t>(d - 1)]);
  return std::to_string(d);
}

}  // namespace qv::world
