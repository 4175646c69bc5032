#include "turn/turn_loop.h"

#include "core/prompt.h"
#include "core/reply.h"
#include "lifecycle/death.h"
#include "lifecycle/undo.h"
#include "parser/command_route.h"
#include "parser/command_split.h"
#include "rules/cellar.h"
#include "rules/imp.h"
#include "state/catalogue.h"
#include "transfer/transfer.h"
#include "turn/special_commands.h"
#include "turn/turn_pass.h"
#include "verbs/scenery.h"
#include "verbs/senses.h"
#include "verbs/verbs.h"

namespace qv {

namespace {

// A one-word command goes to the special-command handler; "again" there
// asks for its line to be recognised at once, as a replay.
Next run_single_word(Game& g, const Command& c, TurnState& turn) {
  const Next next = special_command(g, c.text, turn);
  if (next == Next::parse) turn.replaying = true;
  return next;
}

// Take and drop come first because they need a shape; verbs from put up to count share run_verb.
// Any other number does nothing and ends the pass.
Next run_verb_handler(Game& g, const Command& c) {
  if (c.verb == verbs::take) return take(g, Shape::one, c);
  if (c.verb == verbs::drop) return drop(g, Shape::one, c);
  if (c.verb >= verbs::put && c.verb <= verbs::count) return run_verb(g, c);
  return Next::top;
}

// A new line at the prompt. The state before it is kept for "undo", which
// is answered here and leaves nothing to recognise (false).
bool read_new_line(Game& g) {
  GameState& s = g.s;
  g.undo.take_aside(s);
  const std::string current_before = s.current_line;
  const std::string previous_before = s.previous_line;
  read_command_line(g, PromptKind::command, imp_wants_digits(s));
  if (asks_for_undo(s)) {
    undo_move(g, current_before, previous_before);
    return false;
  }
  g.undo.keep();
  return true;
}

}  // namespace

bool begin_pass(Game& g) {
  GameState& s = g.s;
  g.out.print_line();
  s.moves = clamp_num(s.moves + 1);  // held at its largest, never wrapped
  g.out.show_status(s.vocab.room_name[s.current_room], s.score, s.moves);
  if (!take_pending_command(s) && !read_new_line(g)) return false;
  tidy_and_cut(s);
  return true;
}

Next parse_command(Game& g, TurnState& turn) {
  const Command c = route_command(g.s);
  if (const auto answered = answer_from_scenery(g, c)) return *answered;
  switch (c.route) {
    case Route::ignore:
      return Next::top;
    case Route::single_word:
      return run_single_word(g, c, turn);
    case Route::unknown_verb:
      // "listen to the boiler", "smell the cheese": the room answers.
      if (const auto sensed = answer_sense(g, c.verb_text)) return *sensed;
      return reply(g, replies::verb_not_that_way, c.verb_text);
    case Route::verb_alone: {
      const Next next = special_command(g, c.text, turn);
      return next == Next::death ? next : Next::top;
    }
    case Route::missing_noun:
      return reply(g, replies::no_noun);
    case Route::pattern:
      return run_pattern(g, c);
    case Route::all_but:
      return c.verb == verbs::take ? take(g, Shape::all_but, c) : drop(g, Shape::all_but, c);
    case Route::unknown_noun:
      return reply(g, replies::cannot_verb_noun, c.verb_text, c.noun_text);
    case Route::noun_free_verb:
      return run_verb(g, c);
    case Route::several:
      return c.verb == verbs::take ? take(g, Shape::several, c) : drop(g, Shape::several, c);
    case Route::which_key:
      return reply(g, replies::specify_which_key);
    case Route::verb:
      return run_verb_handler(g, c);
  }
  return Next::top;
}

void run_pass(Game& g) {
  if (!begin_pass(g)) return;
  TurnState turn;
  Next next = Next::parse;
  while (next == Next::parse) next = parse_command(g, turn);
  if (next == Next::top && cellar_unmasks(g)) next = Next::death;
  if (next == Next::death) death(g);
}

// There is no exit condition, so only an exception can leave this loop.
void turn_loop(Game& g) {
  for (;;) run_pass(g);
}

}  // namespace qv
