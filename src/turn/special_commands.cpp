#include "turn/special_commands.h"

#include <string_view>

#include "core/reply.h"
#include "describe/room.h"
#include "describe/room_record.h"
#include "lifecycle/meta_commands.h"
#include "parser/meta_list.h"
#include "parser/recognition.h"
#include "rules/hints.h"
#include "rules/imp.h"
#include "state/catalogue.h"
#include "turn/movement.h"
#include "verbs/senses.h"

namespace qv {

namespace {

// The one-letter commands, by their meta-command numbers.
int letter_command(char c) {
  static constexpr std::string_view letters = "gilqz";
  static constexpr int numbers[] = {meta::again, meta::inventory, meta::look, meta::quit,
                                    meta::wait};
  const auto at = letters.find(c);
  return at == std::string_view::npos ? 0 : numbers[at];
}

// A line that "again" is replaying may not replay again: that could go
// round for ever without a prompt.
Next meta_command(Game& g, int n, const TurnState& turn) {
  if (n == meta::again && turn.replaying) return Next::top;
  return run_meta_command(g, n);
}

}  // namespace

// The tests of the word, in order. A direction word that has been walked
// (or barred) still goes to the Number Imp, and only then ends the command.
Next special_command(Game& g, const std::string& word, const TurnState& turn) {
  GameState& s = g.s;
  bool walked = false;
  if (const int d = direction_of(s.vocab, word); d != 0) {
    const Next moved = go_direction(g, d, word);
    if (moved == Next::death) return moved;
    walked = true;
  }
  if (s.player_dead) return Next::death;
  if (s.imp_active) {
    if (const auto heard = imp_hears(g, word, load_room_unseen)) return *heard;
  }
  if (walked) return Next::top;
  if (is_hint_word(word)) return give_hint(g);
  if (const auto sensed = answer_sense(g, word)) return *sensed;

  if (word.size() == 1) {
    const int n = letter_command(word[0]);
    if (n != 0) return meta_command(g, n, turn);
    return reply(g, replies::dont_understand_phrase, word);
  }

  // A piece of the list that reads as no number is a meta word that does
  // nothing, silently ("ore" lies inside "score").
  if (const auto n = meta_entry(s.vocab.meta_verb_list, word)) {
    return *n == 0 ? Next::top : meta_command(g, *n, turn);
  }
  if (is_bare_verb(s.vocab, word)) {
    return reply(g, replies::no_noun);
  }
  if (is_bare_noun(s.vocab, word)) {
    s.last_noun = word;
    return reply(g, replies::what_to_do_with, word);
  }
  return reply(g, replies::dont_understand_entry);
}

}  // namespace qv
