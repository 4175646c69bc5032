// The walk over the objects a two-object command names in its first
// phrase: "put the lamp and the rope in the box".
#pragma once

#include <functional>

#include "core/game.h"
#include "parser/command.h"

namespace qv::transfer {

// Hands every object the first phrase names ("it" standing for the last
// noun phrase) to `act`, in the order of the selection list. The generic
// key word becomes the one key lying at `key_location`; with several there
// it stays object 49. A phrase that names no object gets "I don't
// understand".
void for_each_selected(Game& g, const Command& c, int key_location,
                       const std::function<void(int)>& act);

}  // namespace qv::transfer
