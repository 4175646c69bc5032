/*
 * Puts the noun phrase in place of "it" first, then reads the object list from that resolved
 * phrase.
 */
#include "transfer/selection.h"

#include "transfer/phrases.h"

namespace qv::transfer {

Selection read_selection(const GameState& s, const Command& c) {
  Selection selection{apply_it_rule(s, c.first_phrase), {}};
  selection.list = read_selection_list(s, selection.phrase);
  return selection;
}

}  // namespace qv::transfer
