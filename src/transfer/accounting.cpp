#include "transfer/accounting.h"

#include <algorithm>

#include "state/catalogue.h"

namespace qv {
namespace {

void set_player_weight(GameState& s) {
  s.player_weight = clamp_num(s.carried_weight + player_own_weight);
}

// The tally of the balance side the current room belongs to, if any.
num* balance_tally(GameState& s) {
  const int r = s.current_room;
  if (r >= rooms::balance_a_first && r <= rooms::balance_a_last) return &s.weight_in_130_132;
  if (r >= rooms::balance_b_first && r <= rooms::balance_b_last) return &s.weight_in_133_135;
  return nullptr;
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

bool in_balance_rooms(int room) {
  return room >= rooms::balance_a_first && room <= rooms::balance_b_last;
}

void balance_take(GameState& s, int i) {
  // A tally is a weight lying on that side: taking away something that was
  // never counted there (it lay there from the start, or was dropped on the
  // other side and landed here) must not make it negative.
  if (num* tally = balance_tally(s))
    *tally = clamp_num(std::max(0, *tally - s.obj(i, col::weight)));
}

void balance_drop(GameState& s, int i) {
  if (num* tally = balance_tally(s)) *tally = clamp_num(*tally + s.obj(i, col::weight));
}

}  // namespace qv
