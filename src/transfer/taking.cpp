// Taking from the floor: one object, everything, all but, named objects.
// An object named alone that lies in a holder at hand comes out of it.
#include <vector>

#include "parser/keys.h"
#include "state/catalogue.h"
#include "state/display_name.h"
#include "transfer/carrying.h"
#include "transfer/forms.h"
#include "transfer/object_lists.h"
#include "transfer/replies.h"

namespace qv::transfer {
namespace {

// Strictly above the limit: an object weighing exactly carry_limit is not too heavy here, though
// take_one's own test counts it so.
bool too_heavy_for_lists(const GameState& s, int i) {
  return s.obj(i, col::weight) > carry_limit;
}

// The keys lying in holders at hand, for "take key" when none lies here.
std::vector<int> keys_in_holders(const GameState& s) {
  std::vector<int> keys;
  for (const int k : {objects::silver_key, objects::gold_key, objects::strange_key}) {
    if (holder_at_hand_holding(s, k) != 0) keys.push_back(k);
  }
  return keys;
}

}  // namespace

// Walks the objects in number order and asks can_carry afresh for each, after the earlier ones
// were taken. A refusal does not end the walk, so something lighter further on may still be taken.
Next take_everything(Game& g) {
  GameState& s = g.s;
  bool portable_here = false;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) != s.current_room || s.obj(i, col::portable) != 1) continue;
    portable_here = true;
    if (can_carry(s, i)) {
      take_step(s, i);
      report(g, i, replies::taken);
    } else {
      report(g, i, too_heavy_for_lists(s, i) ? replies::too_heavy : replies::carrying_too_much);
    }
  }
  if (!portable_here) reply(g, replies::nothing_to_take);
  return Next::top;
}

Next take_one(Game& g, const Command& c) {
  GameState& s = g.s;
  int n = c.object;
  if (n == objects::everything) return take_everything(g);
  if (n == objects::generic_key) {
    const KeysAt keys = keys_at(s, s.current_room);
    n = keys.object;
    if (keys.count > 1) return reply(g, replies::say_which_key);
    // No key lies on the floor: a single key in a holder at hand is taken as the one meant, and
    // two or more bring the question. With none, n stays as keys_at gave it and the checks below
    // answer for it.
    if (keys.count == 0) {
      const std::vector<int> held = keys_in_holders(s);
      if (held.size() > 1) return reply(g, replies::say_which_key);
      if (held.size() == 1) n = held.front();
    }
  }
  // Refuses fixed things only when they lie in the room; elsewhere they go on to the holder and
  // at_hand tests.
  if (s.obj(n, col::portable) != 1 && s.location(n) == s.current_room) {
    return reply(g, replies::cannot_take, c.noun_text);
  }
  // Must come before at_hand: an object in a holder has the holder's contents code as its
  // location, so at_hand would report it as not seen.
  if (const int holder = holder_at_hand_holding(s, n); holder != 0) {
    take_out_named(g, n, holder);
    return Next::top;
  }
  if (!at_hand(s, n)) return reply(g, replies::you_dont_see, display_name(s, n));
  if (s.location(n) == loc::carried) {
    return reply(g, replies::already_carrying, display_name(s, n));
  }
  if (!can_carry(s, n)) {
    return reply(
        g, s.obj(n, col::weight) >= carry_limit ? replies::too_heavy : replies::carrying_too_much);
  }
  reply(g, replies::taken);
  take_step(s, n);
  return Next::top;
}

Next take_all_but(Game& g, const Command& c) {
  GameState& s = g.s;
  const Exclusion ex = read_exclusion_list(g, c.text, ExclusionForm::anywhere, s.current_room,
                                           replies::leave_all_keys);
  bool portable_here = false;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) != s.current_room) continue;
    const bool excluded = ex.excludes(i);
    if (s.obj(i, col::portable) == 1) {
      // Set before the exclusion is looked at: when every portable thing here is excluded, nothing
      // is taken, but nothing_to_take is not printed either.
      portable_here = true;
      if (excluded) continue;
      if (too_heavy_for_lists(s, i)) {
        report(g, i, replies::too_heavy);
      } else if (can_carry(s, i)) {
        take_step(s, i);
        report(g, i, replies::taken);
      } else {
        report(g, i, replies::carrying_too_much);
      }
    } else if (s.obj(i, col::listed) == 1 && too_heavy_for_lists(s, i) && !excluded) {
      report(g, i, replies::too_heavy);
    }
  }
  if (!portable_here) reply(g, replies::nothing_to_take);
  return Next::top;
}

// Each named object gets its own answer, and a refusal moves on to the next. Unlike take_one, a
// key word with no key on the floor does not search the holders for one.
Next take_several(Game& g, const Command& c) {
  GameState& s = g.s;
  for (int n : named_objects(s, c.text)) {
    if (n == objects::generic_key) {
      const KeysAt keys = keys_at(s, s.current_room);
      n = keys.object;
      if (keys.count > 1) {
        reply(g, replies::say_which_key);
        continue;
      }
    }
    if (const int holder = holder_at_hand_holding(s, n); holder != 0) {
      take_out_named(g, n, holder);
    } else if (!at_hand(s, n)) {
      reply(g, replies::i_dont_see, display_name(s, n));
    } else if (s.location(n) == loc::carried) {
      reply(g, replies::already_carrying, display_name(s, n));
    } else if (s.obj(n, col::portable) != 1) {
      reply(g, replies::not_needed, display_name(s, n));
    } else if (can_carry(s, n)) {
      take_step(s, n);
      report(g, n, replies::taken);
    } else {
      report(g, n, replies::carrying_too_much);
    }
  }
  return Next::top;
}

}  // namespace qv::transfer
