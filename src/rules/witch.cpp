#include "rules/witch.h"

#include "core/reply.h"
#include "state/catalogue.h"

namespace qv {

Next ask_witch_about(Game& g, int about) {
  GameState& s = g.s;
  if (!s.kraznya_said) return reply(g, "The witch replies by spitting at you.");
  if (about != objects::dial) {
    return reply(g, "The witch says, \"I can't tell you anything about that, dearie\".");
  }
  if (s.witch_told_number) {
    return reply(g, "The witch says, \"I've already told you about that, dearie\".");
  }
  g.out.print_text("The witch mumbles, \"Try number");
  g.out.print_number(s.dial_combination);
  g.out.print_line("\"");
  s.witch_told_number = true;
  return Next::top;
}

std::optional<Next> witch_bars(Game& g, const TriedMove& move) {
  if (move.here == rooms::witch_room && move.to == rooms::witch_way && !g.s.kraznya_said) {
    return reply(g, "The witch cackles, and stops you.");
  }
  return std::nullopt;
}

}  // namespace qv
