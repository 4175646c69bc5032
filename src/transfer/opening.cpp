// Putting things through the opening of room 26: they land in room 116.
#include "state/catalogue.h"
#include "transfer/accounting.h"
#include "transfer/forms.h"
#include "transfer/object_lists.h"
#include "transfer/phrases.h"
#include "transfer/replies.h"
#include "transfer/selection.h"
#include "transfer/wearing.h"

namespace qv::transfer {
namespace {

void pass_through(GameState& s, int i) {
  s.location(i) = static_cast<num>(rooms::opening_landing);
  account_release(s, i);
  unwear(s, i);
}

// Reports and passes one object; the piano never fits. The line shows the
// name as it was before passing (a worn knapsack still says so).
bool try_pass(Game& g, int i) {
  if (i == objects::piano) {
    report(g, i, replies::fails_to_squeeze);
    return false;
  }
  report(g, i, replies::drops_out_of_sight);
  pass_through(g.s, i);
  return true;
}

Next put_all_through(Game& g, const Command& c) {
  GameState& s = g.s;
  const Exclusion ex = read_exclusion_list(g, c.text, ExclusionForm::after_but, loc::carried,
                                           replies::keep_all_keys);
  int passed = 0;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) != loc::carried || ex.excludes(i) || i == objects::opening) continue;
    if (try_pass(g, i)) ++passed;
  }
  if (passed == 0) reply(g, replies::nothing_to_put_through);
  return Next::top;
}

}  // namespace

Next put_through(Game& g, const Command& c) {
  GameState& s = g.s;
  const int t = find_container(s, c.second_phrase);
  if (t == 0) return not_recognised(g, c.second_phrase);
  if (!at_hand(s, t)) return not_here(g, t);
  if (t != objects::opening) return reply(g, replies::why_do_that);
  if (s.current_room != rooms::opening_room) return reply(g, replies::cannot_manage);
  if (is_all_command(c.first_phrase)) return put_all_through(g, c);

  for_each_selected(g, c, loc::carried, [&](int n) {
    if (n == objects::generic_key) {
      report(g, n, replies::say_which_one);
    } else if (s.location(n) != loc::carried) {
      report(g, n, replies::dont_have_it);
    } else {
      try_pass(g, n);
    }
  });
  return Next::top;
}

}  // namespace qv::transfer
