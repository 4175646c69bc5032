// The two magic words, waving, and rubbing (the sphere and the cube carry
// the player away: verbs/teleports.cpp).
#include "verbs/magic.h"

#include "core/texts.h"
#include "state/catalogue.h"
#include "verbs/presence.h"
#include "verbs/teleports.h"

namespace qv {
namespace {

using namespace objects;

// One row for each word. The pointers to members let say test and set a different pair of flags
// for each row without a branch for each word.
struct MagicWord {
  const char* word;
  int room;
  bool GameState::*learnt;  // the document that teaches it was understood
  bool GameState::*said;
  int text;
};

constexpr MagicWord magic_words[] = {
    {"brazbor", rooms::chasm_near, &GameState::parchment_read, &GameState::brazbor_said,
     texts::brazbor},
    {"kraznya", rooms::witch_room, &GameState::scroll_read, &GameState::kraznya_said,
     texts::kraznya},
};

}  // namespace

Next say(Game& g, const Command& c) {
  GameState& s = g.s;
  for (const MagicWord& m : magic_words) {
    // Word, room, learnt flag, unused word and held object must all agree. If one fails, the word
    // is merely echoed below, with no hint of which was missing.
    if (c.text == m.word && s.current_room == m.room && s.*m.learnt && !(s.*m.said) &&
        is_held(s, shimmering_object)) {
      // The room and the said flag change before show_record, whose last step loads the room's
      // text again. The flag makes each word work once.
      s.room_alt[m.room] = 1;
      s.*m.said = true;
      show_record(g, m.text);
      return Next::top;
    }
  }
  return reply(g, "\"" + c.text + "\"");
}

Next wave(Game& g, int i) {
  if (!is_held(g.s, i)) return must_have(g, i);
  if (i == shimmering_object) {
    show_record(g, texts::wave_shimmer);
    return Next::top;
  }
  if (i == sharp_object) {
    return reply(g, "You wave it about aggressively, achieving nothing in the process.");
  }
  return reply(g, "You wave " + name_of(g, i) + ", but feel rather silly as you do so.");
}

Next rub(Game& g, int i) {
  if (!is_held(g.s, i)) return must_have(g, i);
  if (i == lamp) {
    show_record(g, texts::rub_lamp);
    return Next::top;
  }
  // The held test above matters to both teleports: they release the rubbed object from the carried
  // totals, and teleport_by_cube doesn't check again that the cube is in the hand.
  if (i == sphere) return rub_sphere(g);
  if (i == cube) return rub_cube(g);
  return reply(g, "I've heard of strange people, but rubbing " + name_of(g, i) + "!");
}

}  // namespace qv
