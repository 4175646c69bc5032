// The checks every world must pass, complete or not: numbering and
// limits, references between entries, and the form of every string and
// line of prose the data files will hold.
#pragma once

#include "world/diagnostics.h"
#include "world/world_index.h"
#include "world/world_source.h"

namespace qv::world {

void check_structure(const WorldSource& world, const WorldIndex& index, Diagnostics& diags);

// Why the string cannot stand in Word.Fil once scrambled (a double quote
// or a line break), naming the character; or an empty string.
std::string scrambled_word_fault(const std::string& plain);
// Why the text is not plain printable ASCII, naming the character; or an
// empty string.
std::string unprintable_fault(const std::string& text);

}  // namespace qv::world
