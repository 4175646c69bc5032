// Warnings for prose that names what the room cannot show: an ambient
// object (trees, water, a window, ...) the room does not place, or a
// portable object that does not start there. A word the room's `absent`
// list or its scenery holds is meant and passes.
#pragma once

#include "world/diagnostics.h"
#include "world/world_index.h"
#include "world/world_source.h"

namespace qv::world {

void check_scenery(const WorldSource& world, const WorldIndex& index, Diagnostics& diags);

}  // namespace qv::world
