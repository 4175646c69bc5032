/*
 * One flag, kraznya_said, governs both the witch's answers and her block on the way.
 */
#include "rules/witch.h"

#include "core/reply.h"
#include "state/catalogue.h"

namespace qv {

Next ask_witch_about(Game& g, int about) {
  GameState& s = g.s;
  if (!s.kraznya_said) return reply(g, replies::witch_spits);
  if (about != objects::dial) {
    return reply(g, replies::witch_cannot_tell);
  }
  // Tested after the subject, so asking about anything but the dial gets the same refusal before
  // and after the telling.
  if (s.witch_told_number) {
    return reply(g, replies::witch_already_told);
  }
  tell(g, replies::witch_number, number_text(s.dial_combination));
  s.witch_told_number = true;
  return Next::top;
}

std::optional<Next> witch_bars(Game& g, const TriedMove& move) {
  if (move.here == rooms::witch_room && move.to == rooms::witch_way && !g.s.kraznya_said) {
    return reply(g, replies::witch_cackles);
  }
  return std::nullopt;
}

}  // namespace qv
