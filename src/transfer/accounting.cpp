/*
 * Moves count, score and carried weight together by the object's own columns; its location is left
 * to the caller.
 */
#include "transfer/accounting.h"

#include "state/catalogue.h"

namespace qv {
namespace {

// Derived from the new carried_weight, so it must be set last: 31 carried gives 100.
void set_player_weight(GameState& s) {
  s.player_weight = clamp_num(s.carried_weight + player_own_weight);
}

}  // namespace

void account_pick_up(GameState& s, int i) {
  s.carried_count = clamp_num(s.carried_count + 1);
  s.score = clamp_num(s.score + s.obj(i, col::points));
  s.carried_weight = clamp_num(s.carried_weight + s.obj(i, col::weight));
  set_player_weight(s);
}

void account_release(GameState& s, int i) {
  s.carried_count = clamp_num(s.carried_count - 1);
  s.score = clamp_num(s.score - s.obj(i, col::points));
  s.carried_weight = clamp_num(s.carried_weight - s.obj(i, col::weight));
  set_player_weight(s);
}

}  // namespace qv
