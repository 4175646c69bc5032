// "turn x to y": only the dial turns to something (rules/dial.cpp).
#include "parser/typed_number.h"
#include "rules/dial.h"
#include "state/catalogue.h"
#include "state/display_name.h"
#include "transfer/forms.h"
#include "transfer/phrases.h"
#include "transfer/replies.h"

namespace qv::transfer {

Next turn_to(Game& g, const Command& c) {
  GameState& s = g.s;
  const TypedNumber v = read_typed_number(c.second_phrase);
  const int x = exact_noun(s, c.first_phrase);
  const int y = exact_noun(s, c.second_phrase);
  if (x == 0) return dont_understand(g, c.first_phrase);
  // With v.zero set, the second phrase must at least be a noun. It then passes, so that "turn lamp
  // to rope" with the lamp at hand draws how_turn_to and not dont_understand.
  if (v.zero && y == 0) return dont_understand(g, c.second_phrase);
  if (!at_hand(s, x)) return not_here(g, x);
  if (x != objects::dial) return reply(g, replies::how_turn_to, display_name(s, x));
  // Can be reached with v.zero set, when the second phrase is a noun.
  return turn_dial(g, v);
}

}  // namespace qv::transfer
