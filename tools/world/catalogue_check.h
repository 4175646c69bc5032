// The numbers the engine gives a role: the constraints on the objects that
// play them, and, in a complete world, that every one of them is there.
#pragma once

#include <string>
#include <vector>

#include "world/diagnostics.h"
#include "world/world_index.h"
#include "world/world_source.h"

namespace qv::world {

void check_catalogue(const WorldSource& world, const WorldIndex& index, Diagnostics& diags);

// The Text.Dat records the engine shows by number.
const std::vector<int>& fixed_text_records();

// "3, 5 to 9, 11, 12" for an ascending list (runs of three or more joined).
std::string number_ranges(const std::vector<int>& numbers);

}  // namespace qv::world
