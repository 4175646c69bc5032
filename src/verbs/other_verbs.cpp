// The remaining one-object verbs: the potion, the gingerbread, the piano,
// the dial, the verbs that turn into movement, letting go, and refusals.
#include "verbs/other_verbs.h"

#include "core/texts.h"
#include "describe/room.h"
#include "rules/dial.h"
#include "state/catalogue.h"
#include "state/score_events.h"
#include "transfer/accounting.h"
#include "transfer/carrying.h"
#include "transfer/wearing.h"
#include "verbs/presence.h"

namespace qv {
namespace {

using namespace objects;

struct EnterRule {
  int object;
  int room;  // 0: any room
  const char* direction;
};

// The first row that matches the object (and the room, where one is given)
// turns entering it into a move.
constexpr EnterRule enter_rules[] = {
    {opening, rooms::transition_92, "d"},
    {opening, rooms::transition_140, "d"},
    {entrance_in, 0, "in"},
    {entrance_north, 0, "n"},
    {two_way_entrance, rooms::balance_approach, "e"},
    {two_way_entrance, 0, "w"},
    {entrance_south, 0, "s"},
};

}  // namespace

Next put_nowhere(Game& g, int i) {
  if (is_held(g.s, i)) return reply(g, "You must tell me where to put " + name_of(g, i) + ".");
  return must_have(g, i);
}

Next go_through(Game& g, const Command& c) {
  GameState& s = g.s;
  const int i = c.object;
  if (!is_present(s, i)) return not_here(g, i);
  if (i == door) {
    const bool valid = s.door_direction >= 1 && s.door_direction <= direction_count;
    if (valid && s.exits[s.door_direction] != 0) {
      return redirect(g, s.vocab.direction_word[s.door_direction]);
    }
    return reply(g, "Your nose bumps into the closed door as you try that.");
  }
  return reply(g, "You hit your head against the " + c.noun_text + " as you attempt that!");
}

Next turn(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (i != dial) return reply(g, "I see no point in turning " + name_of(g, i) + ".");
  g.out.print_line("You spin it round, and it stops at a random number.");
  spin_dial(g);
  return Next::top;
}

Next jump(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (is_held(g.s, i)) return reply(g, "How can you jump something you're carrying!");
  if (i == chasm) return reply(g, "I would deem that inadvisable!");
  return reply(g, "How do you jump " + name_of(g, i) + "?");
}

Next ask(Game& g, const Command& c) {
  const int i = c.object;
  if (!is_present(g.s, i)) return not_here(g, i);
  return reply(g, "What do you want to ask the " + c.noun_text + " about?");
}

Next eat(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (i != gingerbread) return reply(g, "I don't think it would agree with you!");
  show_record(g, texts::eat_gingerbread);
  return Next::top;
}

Next drink(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  if (i != potion) return reply(g, "Don't be daft!");
  if (s.potion_drunk) return reply(g, "I don't see any potion here.");
  show_record(g, texts::drink_potion);
  s.potion_drunk = true;
  s.score = static_cast<num>(s.score + score_events::potion_drunk);
  // Only a potion in the hand was counted in the carried totals.
  if (is_held(s, potion)) account_release(s, potion);
  s.location(potion) = loc::out_of_play;
  s.location(label) = static_cast<num>(landing_spot(s));
  s.obj(label, col::listed) = 1;
  s.obj(label, col::portable) = 1;
  return Next::top;
}

Next enter(Game& g, int i) {
  GameState& s = g.s;
  if (is_held(s, i)) return reply(g, "You can't when you're holding it!");
  if (!is_here(s, i)) return not_here(g, i);
  for (const EnterRule& rule : enter_rules) {
    if (rule.object == i && (rule.room == 0 || rule.room == s.current_room)) {
      return redirect(g, rule.direction);
    }
  }
  return reply(g, "How do you propose to enter " + name_of(g, i) + "?");
}

Next lock_without_key(Game& g, int i) {
  return reply(g, i == door ? "You must tell me what to lock it with." : "You can't lock it.");
}

Next unlock_without_key(Game& g, int i) {
  return reply(g, i == door ? "You must tell me what to unlock it with." : "It's not locked.");
}

Next go(Game& g, const Command& c) {
  GameState& s = g.s;
  // "go to somewhere" does nothing, as its pattern does; recognition cannot
  // see the "to" at the very start of the noun phrase.
  if (c.noun_text.rfind("to ", 0) == 0) return Next::top;
  for (int d = 1; d <= direction_count; ++d) {
    if (c.noun_text == s.vocab.direction_word[d] || c.noun_text == s.vocab.direction_name[d]) {
      return redirect(g, s.vocab.direction_word[d]);
    }
  }
  return reply(g, "Please put that another way.");
}

Next play(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (i != piano) return reply(g, "Okay, just tell me how you play " + name_of(g, i) + "?");
  show_record(g, texts::play_piano);
  return Next::top;
}

Next cross(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  if (i == bridge && s.current_room == rooms::chasm_near) return redirect(g, "n");
  if (i == bridge && s.current_room == rooms::chasm_far) return redirect(g, "s");
  return reply(g, "How do you cross " + name_of(g, i) + "?");
}

Next let_go(Game& g, int i) {
  GameState& s = g.s;
  if (!is_held(s, i)) return must_have(g, i);
  g.out.print_line("Okay.");
  // The put-down of "drop" without its hatch rule: the hatch answers the
  // piano dropped in room 112, not the piano let go there, as it always has.
  put_down(s, i);
  return Next::top;
}

Next refuse_when_present(Game& g, int verb, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  const std::string name = name_of(g, i);
  switch (verb) {
    case verbs::kill:
      return reply(g, "How do you kill " + name + "?");
    case verbs::pour:
      return reply(g, "I've heard of some strange people, but pouring " + name + "!");
    case verbs::empty:
      return reply(g, "You can't empty " + name + ".");
    case verbs::fill:
      return reply(g, "You don't need to fill " + name + " for the moment.");
    case verbs::climb:
      return reply(g, "You can't climb " + name + ".");
    default:
      return reply(g, "You'll have to put that another way.");
  }
}

}  // namespace qv
