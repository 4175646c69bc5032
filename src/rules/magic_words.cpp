/*
 * One table drives both words: a row ties a word to its room, its document and the two flags that
 * track it. Reading the document after the potion sets the learnt flag, which saying the word then
 * requires. The said flag lets a word work once, and the chasm check reads the one for brazbor.
 */
#include "rules/magic_words.h"

#include "core/texts.h"
#include "state/catalogue.h"
#include "state/score_events.h"
#include "state/whereabouts.h"

namespace qv {
namespace {

struct MagicWord {
  const char* word;
  int room;
  int text;
  bool GameState::*said;
  int document;             // the object that teaches it
  bool GameState::*learnt;  // its document was understood
  int understood_text;
  int unread_text;
};

constexpr MagicWord magic_words[] = {
    {"brazbor", rooms::chasm_near, texts::brazbor, &GameState::brazbor_said, objects::parchment,
     &GameState::parchment_read, texts::parchment_understood, texts::parchment_unread},
    {"kraznya", rooms::witch_room, texts::kraznya, &GameState::kraznya_said, objects::scroll,
     &GameState::scroll_read, texts::scroll_understood, texts::scroll_unread},
};

}  // namespace

int read_magic_document(GameState& s, int document) {
  for (const MagicWord& m : magic_words) {
    if (m.document != document) continue;
    // Nothing is recorded without the potion, so the same document can still be understood later.
    if (!s.potion_drunk) return m.unread_text;
    s.*m.learnt = true;
    s.score = static_cast<num>(s.score + score_events::document_read);
    return m.understood_text;
  }
  return 0;
}

int say_magic_word(GameState& s, const std::string& word) {
  for (const MagicWord& m : magic_words) {
    // A word that fails any condition gives 0, the same result as an unknown word.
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
  // Only the move from near to far kills.
  if (move.here == rooms::chasm_near && move.to == rooms::chasm_far && !g.s.brazbor_said) {
    show_text(g, texts::chasm_fall);
    return Next::death;
  }
  return std::nullopt;
}

}  // namespace qv
