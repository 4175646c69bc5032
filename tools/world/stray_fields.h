// Prose that holds a line reading like one of its entry's fields: a field
// indented one step too far joins the block above it and is printed.
#pragma once

#include "world/diagnostics.h"
#include "world/world_source.h"

namespace qv::world {

void check_stray_fields(const WorldSource& world, Diagnostics& diags);

}  // namespace qv::world
