// The one-line replies that end a command, shared by every handler.
#pragma once

#include <string>
#include <string_view>

#include "core/game.h"
#include "state/display_name.h"

namespace qv {

// Prints one reply line and ends the command.
inline Next reply(Game& g, std::string_view line) {
  g.out.print_line(line);
  return Next::top;
}

// The refusal for an object that is neither carried nor in the room.
inline Next not_here(Game& g, int object) {
  return reply(g, "I don't see " + display_name(g.s, object) + " here.");
}

}  // namespace qv
