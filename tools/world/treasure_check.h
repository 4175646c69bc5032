// The score and the carrying limit as the objects' columns shape them:
// points that can never be scored, treasure too heavy to lift, and
// treasures that no longer make up the full score.
#pragma once

#include "world/diagnostics.h"
#include "world/world_index.h"
#include "world/world_source.h"

namespace qv::world {

void check_treasures(const WorldSource& world, const WorldIndex& index, Diagnostics& diags);

// The points of every object, which only carried objects score.
int treasure_total(const WorldIndex& index);

}  // namespace qv::world
