// Turning the dial to a number: the combination unlocks the door of rooms
// 22 and 108, any other number locks and shuts it.
#include "transfer/dial.h"

#include <limits>

#include "parser/typed_number.h"
#include "state/catalogue.h"
#include "state/doors.h"
#include "transfer/forms.h"
#include "transfer/phrases.h"
#include "transfer/replies.h"

namespace qv::transfer {
namespace {

// The lowest setting the game can hold.
constexpr int lowest_dial_number = std::numeric_limits<num>::min();

}  // namespace

}  // namespace qv::transfer

namespace qv {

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

}  // namespace qv

namespace qv::transfer {

Next turn_to(Game& g, const Command& c) {
  GameState& s = g.s;
  const TypedNumber v = read_typed_number(c.second_phrase);
  const int x = exact_noun(s, c.first_phrase);
  const int y = exact_noun(s, c.second_phrase);
  if (x == 0) return dont_understand(g, c.first_phrase);
  if (v.zero && y == 0) return dont_understand(g, c.second_phrase);
  if (!at_hand(s, x)) return not_here(g, x);
  if (x != objects::dial) return reply(g, "How do you turn " + s.object_name[x] + " to something?");
  if (v.zero) return reply(g, "You must turn it to a number.");
  if (v.value == s.dial_setting) return reply(g, "It's already at that number.");
  if (v.value > highest_dial_number) return reply(g, "The dial only has numbers up to 1000.");
  // Nothing this far below zero can be set, let alone be the combination.
  if (v.value < lowest_dial_number) return reply(g, "The dial has no numbers that low.");

  const int n = static_cast<int>(v.value);
  g.out.print_text("You turn the dial to");
  g.out.print_number(n);
  g.out.print_line();
  s.dial_setting = static_cast<num>(n);

  if (n == s.dial_combination) {
    reply(g, "From behind the wall you hear a faint click.");
    set_locked(s, door_worked_by(DoorWork::dial), false);
  } else {
    set_locked(s, door_worked_by(DoorWork::dial), true);
    shut(s, door_worked_by(DoorWork::dial));
  }
  return Next::top;
}

}  // namespace qv::transfer
