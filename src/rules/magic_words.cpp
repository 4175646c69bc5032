#include "rules/magic_words.h"

#include "core/texts.h"
#include "state/catalogue.h"
#include "state/whereabouts.h"

namespace qv {
namespace {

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

int say_magic_word(GameState& s, const std::string& word) {
  for (const MagicWord& m : magic_words) {
    if (word == m.word && s.current_room == m.room && s.*m.learnt && !(s.*m.said) &&
        is_held(s, objects::shimmering_object)) {
      s.room_alt[m.room] = 1;
      s.*m.said = true;
      return m.text;
    }
  }
  return 0;
}

std::optional<Next> chasm_bars(Game& g, const TriedMove& move) {
  if (move.here == rooms::chasm_near && move.to == rooms::chasm_far && !g.s.brazbor_said) {
    show_text(g, texts::chasm_fall);
    return Next::death;
  }
  return std::nullopt;
}

}  // namespace qv
