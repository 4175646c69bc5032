// The room graph as Graphviz DOT, for `quorvane-world map`.
#pragma once

#include <iosfwd>

#include "world/world_index.h"
#include "world/world_source.h"

namespace qv::world {

// Rooms (number and name; dark rooms shaded), exits labelled by direction
// (one line for a pair of exits that answer each other, an arrow for a
// one-way exit), doors drawn bold, and the game's own passages dashed.
void write_map(const WorldIndex& index, std::ostream& out);

}  // namespace qv::world
