// Exits whose way back is not the opposite direction: north from one room
// and north again from the next is usually a slip, unless the room says
// it is meant (its `bent` list).
#pragma once

#include "world/diagnostics.h"
#include "world/world_index.h"

namespace qv::world {

void check_exit_directions(const WorldIndex& index, Diagnostics& diags);

// The direction that undoes d: s for n, d for u, out for in.
int opposite_direction(int d);

}  // namespace qv::world
