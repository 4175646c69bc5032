// How much of the world's room the world uses: the numbers taken and the
// next free ones, the words, the score's parts and the longest line.
// docs/WORLD.md quotes this, and a test keeps the quote true.
#pragma once

#include <iosfwd>

#include "world/world_index.h"
#include "world/world_source.h"

namespace qv::world {

void write_stats(const WorldSource& world, const WorldIndex& index, std::ostream& out);

}  // namespace qv::world
