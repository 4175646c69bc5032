// Saying words, waving, and rubbing: the magic words
// (rules/magic_words.cpp) and the sphere and the cube that carry the player
// away (rules/teleports.cpp) have their rules in rules/.
#include "verbs/magic.h"

#include "core/texts.h"
#include "describe/room.h"
#include "rules/balance.h"
#include "rules/magic_words.h"
#include "rules/teleports.h"
#include "state/catalogue.h"
#include "transfer/accounting.h"
#include "transfer/wearing.h"
#include "verbs/presence.h"

namespace qv {
namespace {

using namespace objects;

// An object left behind by a teleport is put down where the player stood,
// with the accounting of a drop, so the totals keep matching the table.
void leave_behind(GameState& s, int i) {
  s.location(i) = s.current_room;
  account_release(s, i);
  balance_drop(s, i);
  unwear(s, i);
}

void describe_arrival(Game& g) {
  describe_room(g, ShowReason::arrival);
}

constexpr TeleportSteps teleport_steps = {leave_behind, describe_arrival};

}  // namespace

Next say(Game& g, const Command& c) {
  if (const int text = say_magic_word(g.s, c.text); text != 0) {
    show_record(g, text);
    return Next::top;
  }
  return reply(g, replies::said_aloud, c.text);
}

Next wave(Game& g, int i) {
  if (!is_held(g.s, i)) return must_have(g, i);
  if (i == shimmering_object) {
    show_record(g, texts::wave_shimmer);
    return Next::top;
  }
  if (i == sharp_object) {
    return reply(g, replies::wave_aggressively);
  }
  return reply(g, replies::wave_silly, name_of(g, i));
}

Next rub(Game& g, int i) {
  if (!is_held(g.s, i)) return must_have(g, i);
  if (i == lamp) {
    show_record(g, texts::rub_lamp);
    return Next::top;
  }
  if (i == sphere) return rub_sphere(g, teleport_steps);
  if (i == cube) return rub_cube(g, teleport_steps);
  return reply(g, replies::rubbing, name_of(g, i));
}

}  // namespace qv
