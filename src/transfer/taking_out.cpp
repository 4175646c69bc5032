// Taking objects out of containers and off surfaces.
#include "rules/panel.h"
#include "rules/pyramid.h"
#include "state/catalogue.h"
#include "state/holders.h"
#include "transfer/accounting.h"
#include "transfer/carrying.h"
#include "transfer/containers.h"
#include "transfer/forms.h"
#include "transfer/object_lists.h"
#include "transfer/phrases.h"
#include "transfer/replies.h"
#include "transfer/selection.h"

namespace qv::transfer {
namespace {

// The holders things can be taken from; object 54 is not one of them.
int code_to_take_from(int holder) {
  const Holder* h = holder_of(holder);
  return h && has_own_code(*h) ? h->contents_code : 0;
}

// The caller has settled that n lies in the holder and can be carried. The location changes first,
// so that the recount no longer finds n inside.
void take_out(GameState& s, int n, int holder) {
  s.location(n) = loc::carried;
  recount_contents(s, holder);
  account_pick_up(s, n);
  note_rod_taken(s, n);
}

// The last check for each object named, then the taking: replies::taken or too
// much to carry.
void take_out_reported(Game& g, int n, int holder) {
  if (!can_carry(g.s, n)) {
    report(g, n, replies::carrying_too_much);
    return;
  }
  take_out(g.s, n, holder);
  report(g, n, replies::taken);
}

Next take_all_from(Game& g, const Command& c, int holder, int code) {
  GameState& s = g.s;
  const Exclusion ex =
      read_exclusion_list(g, c.text, ExclusionForm::after_but, code, replies::leave_all_keys);
  int counted = 0;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) != code || ex.excludes(i)) continue;
    // Counted before the weight is tested: objects too much to carry get their report lines, and
    // nothing_there_to_take is left for when the exclusions cover everything inside.
    ++counted;
    take_out_reported(g, i, holder);
  }
  note_pyramid_taken(s);
  if (counted == 0) reply(g, replies::nothing_there_to_take);
  return Next::top;
}

}  // namespace

int holder_at_hand_holding(const GameState& s, int n) {
  const int code = s.location(n);
  if (code == loc::carried || code == loc::out_of_play) return 0;
  // The lowest-numbered holder of that code at hand: the rows of the
  // holder table, not every object of the world.
  int found = 0;
  for (const Holder& h : holders) {
    if (!has_own_code(h) || h.contents_code != code || h.object > s.vocab.object_count) continue;
    // The table's order does not matter: if objects 30 and 12 shared the code and both were at
    // hand, 12 would be the answer whichever came first. A holder lying inside another is not at
    // hand and is passed over.
    if ((found == 0 || h.object < found) && at_hand(s, h.object)) found = h.object;
  }
  return found;
}

// Expects the holder that holder_at_hand_holding found; the hatch is tested here because that
// search does not look at it.
void take_out_named(Game& g, int n, int holder) {
  GameState& s = g.s;
  if (holder == objects::hatch_box && !s.hatch_open) {
    reply(g, replies::hatch_closed);
  } else {
    take_out_reported(g, n, holder);
  }
  note_pyramid_taken(s);
}

Next take_from(Game& g, const Command& c) {
  GameState& s = g.s;
  const int holder = find_container(s, c.second_phrase);
  if (holder == 0) return not_recognised(g, c.second_phrase);
  if (!at_hand(s, holder)) return not_here(g, holder);
  // Comes before the count, so a closed box does not give away whether anything is in it.
  if (holder == objects::hatch_box && !s.hatch_open) return reply(g, replies::hatch_closed);
  // The count tested next must agree with where the objects now are.
  recount_contents(s, holder);
  if (s.container_count[holder] < 1) {
    return reply(g, replies::nothing_to_take_from, c.second_phrase);
  }
  const int code = code_to_take_from(holder);
  if (code == 0) return reply(g, replies::nothing_there);
  if (is_all_command(c.first_phrase)) return take_all_from(g, c, holder, code);

  // The holder's code serves as the key location, so a bare key word picks the one key lying in
  // this holder; with several there it is still the generic key and is asked about.
  for_each_selected(g, c, code, [&](int n) {
    if (n == objects::generic_key) {
      report(g, n, replies::say_which_one);
    } else if (s.location(n) != code) {
      report(g, n, replies::not_there);
    } else {
      take_out_reported(g, n, holder);
    }
  });
  note_pyramid_taken(s);
  return Next::top;
}

}  // namespace qv::transfer
