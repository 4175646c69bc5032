// Finding the scenery a noun phrase names in a room.
#pragma once

#include <optional>
#include <string_view>

#include "state/details.h"

namespace qv {

// The first entry of `room` with a word equal to the whole phrase, or
// nothing.
std::optional<WorldDetails::Scenery> find_scenery(const WorldDetails& details, int room,
                                                  std::string_view phrase);

}  // namespace qv
