// Finding things and looking in, under, behind and through them.
#include "verbs/looking.h"

#include "state/catalogue.h"
#include "verbs/examine.h"
#include "verbs/presence.h"

namespace qv {

using namespace objects;

Next find(Game& g, int i) {
  if (is_held(g.s, i)) return reply(g, "You're holding it!");
  if (is_here(g.s, i)) return reply(g, "Look around you.");
  // An object inside the knapsack is neither held nor in the room, so it gets this answer too.
  return reply(g, "I don't see it around here.");
}

Next look_inside(Game& g, int i) {
  // These four go to examine before any presence test is made here, and the drawer below is
  // answered without one as well.
  if (i == knapsack || i == socket || i == hatch_box || i == pyramid_holder) return examine(g, i);
  if (i == drawer) return reply(g, "There's nothing inside it.");
  if (!is_present(g.s, i)) return not_here(g, i);
  return reply(g, "Presumably you have a reason for trying to look inside " + name_of(g, i) + "?");
}

Next look_under(Game& g, const Command& c) {
  const int i = c.object;
  // Uses is_here, not is_present, so an object in the hand is refused as absent.
  if (is_here(g.s, i)) return reply(g, "There's nothing under the " + c.noun_text + ".");
  return not_here(g, i);
}

Next look_behind(Game& g, const Command& c) {
  GameState& s = g.s;
  const int i = c.object;
  if (!is_present(s, i)) return not_here(g, i);
  // Works only while the book is out of play. Moving it to the current room makes the second half
  // of the test fail, so looking again falls through to the plain answer.
  if (i == hiding_place && s.location(book) == loc::out_of_play) {
    s.location(book) = s.current_room;
    return reply(g, "You notice a book.");
  }
  return reply(g, "There's nothing behind the " + c.noun_text);
}

Next look_through(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  if (i == window) {
    return reply(g, s.current_room == rooms::clean_window ? "The garden outside is beautiful."
                                                          : "It's too dirty to see through.");
  }
  if (i == door) {
    // Openness is looked up by the current room, since the one door object stands for the door of
    // whichever room the player is in.
    return reply(g, s.door_open[s.current_room] ? "You can't make out any details."
                                                : "How do you see through a closed door?");
  }
  return reply(g, "How do you look through " + name_of(g, i) + "?");
}

}  // namespace qv
