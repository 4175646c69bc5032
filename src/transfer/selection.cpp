/*
 * Reads the first phrase into a complete list before acting, then leaves each object's checks and
 * replies to the callback.
 */
#include "transfer/selection.h"

#include <string>

#include "parser/keys.h"
#include "state/catalogue.h"
#include "transfer/object_lists.h"
#include "transfer/phrases.h"
#include "transfer/replies.h"

namespace qv::transfer {

void for_each_selected(Game& g, const Command& c, int key_location,
                       const std::function<void(int)>& act) {
  GameState& s = g.s;
  const std::string first = apply_it_rule(s, c.first_phrase);
  const ObjectList list = read_selection_list(s, first);
  bool named = false;
  for (int k = 1; k <= list.used; ++k) {
    int n = list.slots[k];
    if (n <= 0) continue;
    // Looked up during the walk, so it sees what earlier act calls moved.
    if (n == objects::generic_key) n = keys_at(s, key_location).object;
    // Set even if act refuses the object.
    named = true;
    act(n);
  }
  if (!named) dont_understand(g, first);
}

}  // namespace qv::transfer
