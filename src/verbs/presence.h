// The tests every one-object verb starts with, and their refusals.
#pragma once

#include <string>

#include "core/game.h"
#include "core/reply.h"
#include "state/display_name.h"
#include "state/whereabouts.h"

namespace qv {

inline std::string name_of(const Game& g, int i) {
  return display_name(g.s, i);
}

inline Next must_have(Game& g, int i) {
  return reply(g, replies::must_have_held, name_of(g, i));
}

// A text of its own, then the room's extra text back in the buffer.
void show_record(Game& g, int t);
// Hands the command back to the turn loop as a single direction word.
Next redirect(Game& g, const std::string& direction_word);

}  // namespace qv
