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
// Examining object i shows a description, the engine's or the world's.
bool has_description(const Game& g, int i);

}  // namespace qv
