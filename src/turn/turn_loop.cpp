#include "turn/turn_loop.h"

#include "console/status_line.h"
#include "core/prompt.h"
#include "lifecycle/death.h"
#include "parser/command_route.h"
#include "parser/command_split.h"
#include "state/catalogue.h"
#include "transfer/transfer.h"
#include "turn/special_commands.h"
#include "turn/turn_pass.h"
#include "verbs/verbs.h"

namespace qv {

namespace {

// A one-word command goes to the special-command handler; "again" there
// asks for its line to be recognised at once, as a replay.
Next run_single_word(Game& g) {
  GameState& s = g.s;
  s.parse_flag = 0;
  const Next next = special_command(g);
  if (next == Next::death) return next;
  if (s.reparse_flag == 1 || next == Next::parse) {
    s.reparse_flag = 0;
    s.replaying = 1;
    return Next::parse;
  }
  return Next::top;
}

Next run_verb_handler(Game& g) {
  const int verb = g.s.verb_number;
  if (verb == verbs::take) return take(g, Shape::one);
  if (verb == verbs::drop) return drop(g, Shape::one);
  if (verb >= verbs::put && verb <= verbs::count) return run_verb(g, verb);
  return Next::top;
}

Next say(Game& g, const std::string& line) {
  g.out.print_line(line);
  return Next::top;
}

}  // namespace

void begin_pass(Game& g) {
  GameState& s = g.s;
  g.out.print_line();
  ++s.moves;
  draw_status_line(g.screen, s.vocab.room_name[s.current_room], s.score, s.moves);
  s.keys_found = 0;
  s.replaying = 0;
  if (!take_pending_command(s)) read_command_line(g);
  tidy_and_cut(s);
}

Next parse_command(Game& g) {
  GameState& s = g.s;
  switch (route_command(s)) {
    case Route::ignore:
      return Next::top;
    case Route::single_word:
      return run_single_word(g);
    case Route::unknown_verb:
      return say(g, "You don't need to use \"" + s.verb_text +
                        "\" in that way to complete this adventure.");
    case Route::verb_alone: {
      s.parse_flag = 0;
      const Next next = special_command(g);
      return next == Next::death ? next : Next::top;
    }
    case Route::missing_noun:
      return say(g, "It would seem that you have omitted to specify a noun!");
    case Route::pattern:
      return run_pattern(g, s.pattern_number);
    case Route::all_but:
      return s.verb_number == verbs::take ? take(g, Shape::all_but) : drop(g, Shape::all_but);
    case Route::unknown_noun:
      return say(g, "I can't " + s.verb_text + " the " + s.noun_text + ".");
    case Route::noun_free_verb:
      return run_verb(g, s.verb_number);
    case Route::several:
      return s.verb_number == verbs::take ? take(g, Shape::several) : drop(g, Shape::several);
    case Route::which_key:
      return say(g, "You must specify which key.");
    case Route::verb:
      return run_verb_handler(g);
  }
  return Next::top;
}

void run_pass(Game& g) {
  begin_pass(g);
  Next next = Next::parse;
  while (next == Next::parse) next = parse_command(g);
  if (next == Next::death) death(g);
}

void turn_loop(Game& g) {
  for (;;) run_pass(g);
}

}  // namespace qv
