#include "rules/balance.h"

#include <algorithm>
#include <utility>

#include "core/reply.h"
#include "core/texts.h"
#include "state/catalogue.h"
#include "state/object_moves.h"

namespace qv {
namespace {

// The tally of the balance side the current room belongs to, if any.
num* balance_tally(GameState& s) {
  const int r = s.current_room;
  if (r >= rooms::balance_a_first && r <= rooms::balance_a_last) return &s.weight_in_130_132;
  if (r >= rooms::balance_b_first && r <= rooms::balance_b_last) return &s.weight_in_133_135;
  return nullptr;
}

// Each way onto the Debit pan lets through only a player carrying as many
// things as the huge figure of the room shows.
struct PanGate {
  int from;
  int to;
  int figure;
};
constexpr PanGate pan_gates[] = {
    {rooms::balance_approach, rooms::balance_a_first, 2},  // huge figure 2
    {rooms::balance_137, rooms::balance_a_middle, 3},      // huge figure 3
    {rooms::balance_136, rooms::balance_a_last, 4},        // huge figure 4
};

}  // namespace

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

// Whatever lies in the other rooms of a balance group slides to the room
// the player stands in.
void gather_balance_group(GameState& s) {
  const int here = s.current_room;
  for (const auto& [first, last] : {std::pair{rooms::balance_a_first, rooms::balance_a_last},
                                    std::pair{rooms::balance_b_first, rooms::balance_b_last}}) {
    if (here < first || here > last) continue;
    for (int partner = first; partner <= last; ++partner) {
      if (partner != here) move_all(s, partner, here);
    }
  }
}

std::optional<Next> balance_bars(Game& g, const TriedMove& move) {
  GameState& s = g.s;
  const int here = move.here;
  const int to = move.to;
  for (const PanGate& gate : pan_gates) {
    if (here == gate.from && to == gate.to && s.carried_count != gate.figure) {
      return reply(g, replies::unseen_force);
    }
  }
  if (here == rooms::balance_136 && to == rooms::balance_a_last &&
      s.weight_in_133_135 < s.player_weight) {
    const bool piano_below = s.location(objects::piano) == rooms::balance_b_first;
    show_text(g, piano_below ? texts::balance_kill_piano : texts::balance_kill);
    return Next::death;
  }
  return std::nullopt;
}

// The balance rooms send a player elsewhere than the exit says, by weight.
void weigh_arrival(Game& g) {
  GameState& s = g.s;
  const int from = s.previous_room;
  const int to = s.current_room;
  auto fall_to = [&](int text, int room) {
    show_text(g, text);
    g.out.print_line();
    s.current_room = static_cast<num>(room);
  };
  if (from == rooms::balance_approach && to == rooms::balance_a_first && s.balance_tipped) {
    s.current_room = rooms::balance_138;
  } else if (from == rooms::balance_136 && to == rooms::balance_a_last &&
             s.weight_in_133_135 == s.player_weight) {
    fall_to(texts::balance_tip, rooms::balance_a_middle);
    s.balance_tipped = true;
  } else if (from == rooms::balance_a_first && to == rooms::balance_b_last &&
             s.weight_in_130_132 < s.player_weight) {
    fall_to(texts::balance_drop, rooms::balance_b_first);
  } else if (from == rooms::balance_b_first && to == rooms::balance_a_last &&
             s.weight_in_133_135 < s.player_weight) {
    fall_to(texts::balance_drop, rooms::balance_a_first);
  }
}

}  // namespace qv
