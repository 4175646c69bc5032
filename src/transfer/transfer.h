// Taking, dropping and the verb-and-preposition patterns.
#pragma once

#include "core/game.h"
#include "parser/command.h"

namespace qv {

enum class Shape {
  one,      // exactly one noun word (object 5 means everything)
  all_but,  // "all but ..." with the prefix already removed
  several,  // a phrase that begins with a noun word and holds more
};

Next take(Game& g, Shape shape, const Command& c);
Next drop(Game& g, Shape shape, const Command& c);
// The handler of the command's verb-and-preposition pattern (patterns:: of
// parser/command_route.h).
Next run_pattern(Game& g, const Command& c);

}  // namespace qv
