// Reads a world folder: every *.yaml file in name order, their sections
// merged into one world source.
#pragma once

#include <filesystem>

#include "world/diagnostics.h"
#include "world/world_source.h"

namespace qv::world {

// Reports unreadable files, YAML syntax, unknown sections and fields, and
// values of the wrong kind; whatever could be read is returned.
WorldSource read_world_source(const std::filesystem::path& dir, Diagnostics& diags);

}  // namespace qv::world
