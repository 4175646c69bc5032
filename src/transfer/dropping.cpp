// Dropping: one object, everything, all but, named objects.
#include <algorithm>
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

// Drops a carried object with its report line; the line shows the name as
// it was, so a worn knapsack is reported " (being worn)".
void drop_reported(Game& g, int i) {
  const std::string line =
      replies::text(replies::object_report, capitalised_name(g.s, i), drop_message(g.s).text);
  drop_step(g.s, i);
  reply(g, line);
}

}  // namespace

Next drop_everything(Game& g) {
  GameState& s = g.s;
  int dropped = 0;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    // A dropped object lands somewhere other than the hands, so the count covers just what was
    // held when its number came up.
    if (s.location(i) != loc::carried) continue;
    drop_reported(g, i);
    ++dropped;
  }
  if (dropped == 0) reply(g, replies::got_nothing_to_drop);
  return Next::top;
}

Next drop_one(Game& g, const Command& c) {
  GameState& s = g.s;
  int n = c.object;
  if (n == objects::everything) return drop_everything(g);
  if (n == objects::generic_key) {
    const KeysAt keys = keys_at(s, loc::carried);
    n = keys.object;
    // Several carried keys leave the choice open, so nothing is dropped.
    if (keys.count > 1) return reply(g, replies::say_which_key);
  }
  if (s.location(n) != loc::carried) return reply(g, replies::not_carrying_it);
  // With a single object the bare message is enough, so the name is left out, unlike in
  // drop_reported.
  reply(g, drop_message(s));
  drop_step(s, n);
  return Next::top;
}

Next drop_all_but(Game& g, const Command& c) {
  GameState& s = g.s;
  // If several carried keys match the word "key", all of them are kept and no slot names them.
  const Exclusion ex =
      read_exclusion_list(g, c.text, ExclusionForm::anywhere, loc::carried, replies::keep_all_keys);
  int dropped = 0;
  // Objects go in order of their numbers, whatever order the player typed.
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) != loc::carried || ex.excludes(i)) continue;
    drop_reported(g, i);
    ++dropped;
  }
  // Objects named to be kept that are not in the hands at all, each once.
  std::vector<int> reported;
  for (int k = 1; k <= ex.list.used; ++k) {
    const int n = ex.list.slots[k];
    // A slot holds 0 when "key" was ambiguous. Kept objects were skipped by the loop above, so
    // their location still tells whether they are held.
    if (n <= 0 || s.location(n) == loc::carried) continue;
    // Two noun words may stand for the same object, filling two slots: with slots 12, 0, 12 and
    // object 12 not held, one line is printed.
    if (std::find(reported.begin(), reported.end(), n) != reported.end()) continue;
    reported.push_back(n);
    reply(g, replies::not_holding, display_name(s, n));
  }
  // This can follow the lines above, when nothing was dropped and a named object was not held
  // either.
  if (dropped == 0) reply(g, replies::nothing_to_drop);
  return Next::top;
}

Next drop_several(Game& g, const Command& c) {
  GameState& s = g.s;
  for (int n : named_objects(s, c.text)) {
    if (n == objects::generic_key) {
      const KeysAt keys = keys_at(s, loc::carried);
      // The loop variable is a copy, so the resolved key replaces the generic one for this pass
      // alone.
      n = keys.object;
      if (keys.count > 1) {
        reply(g, replies::say_which_key);
        // An ambiguous key skips just this word; the remaining named objects are still handled.
        continue;
      }
    }
    if (s.location(n) != loc::carried) {
      reply(g, replies::not_carrying, display_name(s, n));
    } else {
      drop_reported(g, n);
    }
  }
  return Next::top;
}

}  // namespace qv::transfer
