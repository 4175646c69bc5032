// The Number Imp of room 53: his question, his laughter and his gift.
#include "rules/imp.h"

#include "core/game.h"
#include "core/reply.h"
#include "core/texts.h"
#include "rules/imp_number.h"
#include "state/catalogue.h"
#include "state/object_moves.h"

namespace qv {
namespace {

constexpr int patience = 6;  // wrong answers he laughs at before the end

num answer_to(const GameState& s, int question) {
  if (question < 1 || question > imp_question_count) return 0;
  return s.vocab.imp_answers[question];
}

// He waits no longer: the lines of the death that follows take letters.
void fatal_answer(Game& g) {
  GameState& s = g.s;
  s.player_dead = true;
  show_text(g, texts::imp_fatal);
  s.imp_active = false;
  s.imp_wrong_answers = 0;
}

void right_answer(Game& g) {
  GameState& s = g.s;
  show_text(g, texts::imp_right);
  s.imp_question = static_cast<num>(g.rng.draw(imp_question_count));
  if (!s.imp_gift_shown) {
    g.out.print_line(replies::imp_left_something);
    s.imp_gift_shown = true;
  }
  load_text(g, texts::empty);
  s.current_room = static_cast<num>(rooms::beyond_imp);
  s.room_visited[rooms::beyond_imp] = true;
  s.imp_wrong_answers = 0;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) == rooms::imp_room) s.location(i) = static_cast<num>(rooms::beyond_imp);
  }
}

void wrong_answer(Game& g, num heard) {
  GameState& s = g.s;
  if (heard <= 0) return;  // no number: nothing to laugh at
  const int k = g.rng.draw(imp_laugh_count);
  tell(g, replies::imp_laughs, s.vocab.imp_laughs[k]);
  ++s.imp_wrong_answers;
}

}  // namespace

bool imp_wants_digits(const GameState& s) {
  return s.imp_active;
}

void resume_imp_mode(GameState& s) {
  s.imp_expected = answer_to(s, s.imp_question);
}

void gather_imp_rooms(GameState& s) {
  if (s.current_room == rooms::imp_room) move_all(s, rooms::beyond_imp, rooms::imp_room);
}

void imp_greets(Game& g) {
  GameState& s = g.s;
  if (s.current_room != rooms::imp_room) return;
  s.imp_active = true;
  // The rest of the typed line would run outside the digits-only mode (and
  // a pending "south" would walk out past him), so it is dropped.
  s.more_pending = false;
  s.pending_text.clear();
  g.out.print_line();
  s.imp_expected = answer_to(s, s.imp_question);
  show_text(g, s.imp_question + texts::imp_question_base);
}

std::optional<Next> imp_hears(Game& g, const std::string& word, LoadRoom load_room) {
  GameState& s = g.s;
  const num heard = imp_number(word);
  if (s.imp_wrong_answers >= patience && heard != s.imp_expected) {
    fatal_answer(g);
    return Next::death;
  }
  if (heard != 0 && heard == s.imp_expected) {
    right_answer(g);
  } else if (heard != 0) {
    wrong_answer(g, heard);  // any number ends the command, even unlaughed
    return Next::top;
  }
  if (s.current_room != rooms::beyond_imp) return std::nullopt;
  // The right answer: the room beyond is loaded but not described.
  load_room(g, rooms::beyond_imp);
  s.imp_active = false;
  return Next::top;
}

std::optional<Next> imp_blocks(Game& g, const TriedMove& move) {
  if (move.here == rooms::imp_room && move.word == "s") {
    return reply(g, replies::imp_blocks_exit);
  }
  return std::nullopt;
}

}  // namespace qv
