// Finding, and looking inside, under, behind and through things.
#pragma once

#include "core/game.h"
#include "parser/command.h"

namespace qv {

Next find(Game& g, int i);
Next look_inside(Game& g, int i);
Next look_under(Game& g, const Command& c);
Next look_behind(Game& g, const Command& c);
Next look_through(Game& g, int i);

}  // namespace qv
