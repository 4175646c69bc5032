// Examining and reading: fixed descriptions, the documents, holders'
// contents and the things read in place.
#pragma once

#include "core/game.h"

namespace qv {

Next examine(Game& g, int i);
Next read(Game& g, int i);

// Whether the engine has a description, or a reading, of object i of its
// own: the world's would never be shown.
bool engine_describes(int i);
bool engine_reads(int i);

}  // namespace qv
