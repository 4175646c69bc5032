// Checks of the map: doors that agree on both sides, and, in a complete
// world, every room reachable from the start and every exit answered by a
// way back unless it is marked one-way.
#pragma once

#include "world/diagnostics.h"
#include "world/world_index.h"
#include "world/world_source.h"

namespace qv::world {

void check_routes(const WorldSource& world, const WorldIndex& index, Diagnostics& diags);

}  // namespace qv::world
