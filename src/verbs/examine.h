// Examining and reading: fixed descriptions, the documents, holders'
// contents and the things read in place.
#pragma once

#include "core/game.h"

namespace qv {

Next examine(Game& g, int i);
Next read(Game& g, int i);

}  // namespace qv
