#include "turn/special_commands.h"

#include <optional>
#include <string_view>

#include "core/texts.h"
#include "describe/room.h"
#include "lifecycle/imp.h"
#include "lifecycle/meta_commands.h"
#include "parser/meta_list.h"
#include "parser/recognition.h"
#include "state/catalogue.h"
#include "turn/movement.h"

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
Next meta_command(Game& g, int n) {
  if (n == meta::again && g.s.replaying == 1) return Next::top;
  return run_meta_command(g, n);
}

// After the Number Imp has heard the word: what the command comes to, or
// nothing when the word was no number and goes on as usual.
std::optional<Next> after_imp_heard(Game& g) {
  GameState& s = g.s;
  if (s.player_dead == 1) return Next::death;
  if (s.imp_reply != 0) {
    s.imp_reply = 0;
    return Next::top;
  }
  if (s.current_room == rooms::beyond_imp) {
    // The right answer: the room beyond is loaded but not described.
    read_room_record(g, rooms::beyond_imp);
    load_text(g, texts::empty);
    read_room_fields(g);
    s.imp_reply = 0;
    s.imp_active = 0;
    s.digits_only = 0;
    return Next::top;
  }
  return std::nullopt;
}

// A restore asks for the restored room to be described afresh.
Next finish(Game& g, Next next) {
  if (next == Next::top) redescribe_if_restored(g);
  g.s.parse_flag = 0;
  return next;
}

// The tests of the word, in order.
Next handle_word(Game& g) {
  GameState& s = g.s;
  const std::string word = s.command_text;

  if (const int d = direction_of(s.vocab, word); d != 0) {
    const Next moved = go_direction(g, d);
    if (moved == Next::death) return moved;
    s.parse_flag = 1;
  }
  if (s.player_dead == 1) return Next::death;
  if (s.imp_active == 1) {
    imp_hears(g);
    if (const auto heard = after_imp_heard(g)) return *heard;
  }
  if (s.parse_flag == 1) {
    s.parse_flag = 0;
    return Next::top;
  }

  if (word.size() == 1) {
    const int n = letter_command(word[0]);
    Next next = Next::top;
    if (n == 0) {
      g.out.print_line("I don't understand \"" + word + "\".");
    } else {
      next = meta_command(g, n);
    }
    s.parse_flag = 0;
    return next;
  }

  // A piece of the list that reads as no number is a meta word that does
  // nothing, silently ("ore" lies inside "score").
  if (meta_list_holds(s.vocab.meta_verb_list, word)) {
    const int n = meta_command_number(s.vocab.meta_verb_list, word);
    return finish(g, n == 0 ? Next::top : meta_command(g, n));
  }
  if (is_bare_verb(s.vocab, word)) {
    g.out.print_line("It would seem that you have omitted to specify a noun!");
    return finish(g, Next::top);
  }
  if (is_bare_noun(s.vocab, word)) {
    g.out.print_line("What do you want to do with the " + word + "?");
    s.last_noun = word;
    return finish(g, Next::top);
  }
  g.out.print_line("I don't understand that entry.");
  return Next::top;
}

}  // namespace

// The direction mark is cleared on every way out, deaths included: left
// set, it would make the next take or drop an "all but".
Next special_command(Game& g) {
  const Next next = handle_word(g);
  g.s.parse_flag = 0;
  return next;
}

}  // namespace qv
