// The walk over the objects a two-object command names in its first
// phrase: "put the lamp and the rope in the box".
#pragma once

#include <string>

#include "core/game.h"
#include "parser/command.h"
#include "parser/keys.h"
#include "state/catalogue.h"
#include "transfer/object_lists.h"
#include "transfer/replies.h"

namespace qv::transfer {

// The objects the first phrase names ("it" standing for the last noun
// phrase), in the order of the selection list, and that phrase.
struct Selection {
  std::string phrase;
  ObjectList list;
};
Selection read_selection(const GameState& s, const Command& c);

// Hands every object the first phrase names to `act`, in the order of the
// selection list. The generic key word becomes the one key lying at
// `key_location` when its turn comes; with several there it stays object
// 49. A phrase that names no object gets "I don't understand". A template,
// so that no callback is built on the heap at each command.
template <typename Act>
void for_each_selected(Game& g, const Command& c, int key_location, Act&& act) {
  const Selection selection = read_selection(g.s, c);
  bool named = false;
  for (int k = 1; k <= selection.list.used; ++k) {
    int n = selection.list.slots[k];
    if (n <= 0) continue;
    if (n == objects::generic_key) n = keys_at(g.s, key_location).object;
    named = true;
    act(n);
  }
  if (!named) dont_understand(g, selection.phrase);
}

}  // namespace qv::transfer
