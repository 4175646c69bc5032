// The tests every one-object verb starts with, and their refusals.
#pragma once

#include <string>

#include "core/game.h"
#include "core/reply.h"

namespace qv {

inline bool is_held(const GameState& s, int i) {
  return s.location(i) == loc::carried;
}
inline bool is_present(const GameState& s, int i) {
  return is_held(s, i) || s.location(i) == s.current_room;
}
inline bool is_here(const GameState& s, int i) {
  return s.location(i) == s.current_room;
}

inline const std::string& name_of(const Game& g, int i) {
  return g.s.object_name[i];
}

inline Next must_have(Game& g, int i) {
  return reply(g, "First you must HAVE " + name_of(g, i) + ".");
}

// A text of its own, then the room's extra text back in the buffer.
void show_record(Game& g, int t);
// Hands the command back to the turn loop as a single direction word.
Next redirect(Game& g, const std::string& direction_word);

}  // namespace qv
