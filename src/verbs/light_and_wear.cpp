// The lamp, and the two things that can be worn.
#include "verbs/light_and_wear.h"

#include "describe/room.h"
#include "state/catalogue.h"
#include "transfer/accounting.h"
#include "transfer/wearing.h"
#include "verbs/presence.h"

namespace qv {
namespace {

using namespace objects;

// The pointer leads into the game state itself, so wear can test and set the flag after one
// lookup. Null means the object cannot be worn, and callers must check for it before reading
// through the pointer.
bool* worn_flag(GameState& s, int i) {
  if (i == garment) return &s.garment_worn;
  if (i == knapsack) return &s.knapsack_worn;
  return nullptr;
}

}  // namespace

Next light(Game& g, int i) {
  GameState& s = g.s;
  if (!is_held(s, i)) return must_have(g, i);
  if (i != lamp) {
    return reply(g, replies::lighting, name_of(g, i));
  }
  if (s.lamp_lit) return reply(g, replies::already_lit);
  // The flag is set before the room is shown, so show_lit_room already works with a lit lamp. The
  // reply's result is dropped because the room text may still follow, and the pass ends with
  // Next::top either way.
  s.lamp_lit = true;
  reply(g, replies::lit);
  if (s.room_is_dark) show_lit_room(g);
  return Next::top;
}

Next extinguish(Game& g, int i) {
  GameState& s = g.s;
  if (!is_held(s, i)) return must_have(g, i);
  if (i != lamp) {
    return reply(g, replies::extinguishing, name_of(g, i));
  }
  if (!s.lamp_lit) return reply(g, replies::already_off);
  s.lamp_lit = false;
  return reply(g, replies::doused);
}

Next wear(Game& g, int i) {
  GameState& s = g.s;
  // Presence comes before holding, so an absent object is answered by not_here, while one at hand
  // but not held is answered by must_have_first.
  if (!is_present(s, i)) return not_here(g, i);
  if (!is_held(s, i)) return reply(g, replies::must_have_first, name_of(g, i));
  bool* flag = worn_flag(s, i);
  if (flag == nullptr) {
    return reply(g, replies::wearing, name_of(g, i));
  }
  if (*flag) return reply(g, replies::already_wearing);
  *flag = true;
  return reply(g, replies::worn);
}

Next remove(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  if (!is_held(s, i)) return reply(g, replies::must_have_first, name_of(g, i));
  bool* flag = worn_flag(s, i);
  if (flag == nullptr) return reply(g, replies::how_remove, name_of(g, i));
  if (!*flag) return reply(g, replies::not_wearing);
  // Taking off goes through unwear, as leave_behind in magic.cpp does, rather than clearing the
  // flag here, so both ways of shedding a garment follow the same rule.
  unwear(s, i);
  return reply(g, replies::removed);
}

}  // namespace qv
