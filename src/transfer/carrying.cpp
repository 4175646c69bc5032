/*
 * Moves one object at a time between the floor and the hands. The location is written first, then
 * the totals, balance tallies and worn state follow it. take_step does not test the weight itself,
 * so can_carry has to be asked beforehand.
 */
#include "transfer/carrying.h"

#include "rules/balance.h"
#include "state/catalogue.h"
#include "transfer/accounting.h"
#include "transfer/wearing.h"

namespace qv {

bool can_carry(const GameState& s, int i) {
  // A load that comes to exactly carry_limit is still accepted.
  return s.obj(i, col::weight) + s.carried_weight <= carry_limit;
}

int landing_spot(const GameState& s) {
  return s.landing_location != loc::carried ? s.landing_location : s.current_room;
}

void take_step(GameState& s, int i) {
  s.location(i) = loc::carried;
  account_pick_up(s, i);
  if (in_balance_rooms(s.current_room)) balance_take(s, i);
  if (i == objects::piano) s.hatch_open = false;
}

void put_down(GameState& s, int i) {
  s.location(i) = static_cast<num>(landing_spot(s));
  account_release(s, i);
  balance_drop(s, i);
  unwear(s, i);
}

void drop_step(GameState& s, int i) {
  put_down(s, i);
  // The test is on the room the player stands in, not on where the piano landed.
  if (i == objects::piano && s.current_room == rooms::hatch_room) s.hatch_open = true;
}

replies::Reply<0> drop_message(const GameState& s) {
  const bool chasm = s.current_room == rooms::chasm_near || s.current_room == rooms::chasm_far;
  return chasm ? replies::plummets : replies::dropped;
}

}  // namespace qv
