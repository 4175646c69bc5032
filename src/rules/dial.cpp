// The dial and its door: the combination drawn at start, the random spins,
// and a number turned to that unlocks the door or locks and shuts it.
#include "rules/dial.h"

#include <limits>

#include "core/reply.h"
#include "state/doors.h"

namespace qv {
namespace {

// The lowest setting the game can hold.
constexpr int lowest_dial_number = std::numeric_limits<num>::min();

}  // namespace

void draw_dial(Game& g) {
  g.s.dial_combination = static_cast<num>(g.rng.draw(highest_dial_number));
  spin_dial(g);
}

void spin_dial(Game& g) {
  GameState& s = g.s;
  do {
    s.dial_setting = static_cast<num>(g.rng.draw(highest_dial_number));
  } while (s.dial_setting == s.dial_combination);
}

Next turn_dial(Game& g, const TypedNumber& v) {
  GameState& s = g.s;
  if (v.zero) return reply(g, replies::dial_needs_number);
  if (v.value == s.dial_setting) return reply(g, replies::dial_already_there);
  if (v.value > highest_dial_number) return reply(g, replies::dial_too_high);
  // Nothing this far below zero can be set, let alone be the combination.
  if (v.value < lowest_dial_number) return reply(g, replies::dial_too_low);

  const int n = static_cast<int>(v.value);
  tell(g, replies::dial_turned, number_text(n));
  s.dial_setting = static_cast<num>(n);

  const Door& door = door_worked_by(DoorWork::dial);
  if (n == s.dial_combination) {
    reply(g, replies::faint_click);
    set_locked(s, door, false);
  } else {
    set_locked(s, door, true);
    shut(s, door);
  }
  return Next::top;
}

}  // namespace qv
