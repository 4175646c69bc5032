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

// Room 0 matches everywhere, so a row tied to a room must stand before the open row for the same
// object. Entering two_way_entrance at balance_approach gives "e" and elsewhere "w"; with those
// rows swapped, "e" would never be reached. The opening has no open row, so outside its two rooms
// entering it is refused.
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
  if (is_held(g.s, i)) return reply(g, replies::where_to_put, name_of(g, i));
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
    return reply(g, replies::nose_bumps);
  }
  return reply(g, replies::hit_your_head, c.noun_text);
}

Next turn(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (i != dial) return reply(g, replies::no_point_turning, name_of(g, i));
  g.out.print_line(replies::dial_spins);
  spin_dial(g);
  return Next::top;
}

Next jump(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (is_held(g.s, i)) return reply(g, replies::jump_carried);
  if (i == chasm) return reply(g, replies::inadvisable);
  return reply(g, replies::how_jump, name_of(g, i));
}

Next ask(Game& g, const Command& c) {
  const int i = c.object;
  if (!is_present(g.s, i)) return not_here(g, i);
  return reply(g, replies::ask_about_what, c.noun_text);
}

Next eat(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (i != gingerbread) return reply(g, replies::would_not_agree);
  show_record(g, texts::eat_gingerbread);
  return Next::top;
}

Next drink(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  if (i != potion) return reply(g, replies::dont_be_daft);
  if (s.potion_drunk) return reply(g, replies::no_potion_any_more);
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
  if (is_held(s, i)) return reply(g, replies::holding_it_cannot);
  if (!is_here(s, i)) return not_here(g, i);
  for (const EnterRule& rule : enter_rules) {
    if (rule.object == i && (rule.room == 0 || rule.room == s.current_room)) {
      return redirect(g, rule.direction);
    }
  }
  return reply(g, replies::how_enter, name_of(g, i));
}

Next lock_without_key(Game& g, int i) {
  return reply(g, i == door ? replies::lock_with_what : replies::cannot_lock);
}

Next unlock_without_key(Game& g, int i) {
  return reply(g, i == door ? replies::unlock_with_what : replies::not_locked);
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
  return reply(g, replies::please_another_way);
}

Next play(Game& g, int i) {
  if (!is_present(g.s, i)) return not_here(g, i);
  if (i != piano) return reply(g, replies::how_play, name_of(g, i));
  show_record(g, texts::play_piano);
  return Next::top;
}

Next cross(Game& g, int i) {
  GameState& s = g.s;
  if (!is_present(s, i)) return not_here(g, i);
  if (i == bridge && s.current_room == rooms::chasm_near) return redirect(g, "n");
  if (i == bridge && s.current_room == rooms::chasm_far) return redirect(g, "s");
  return reply(g, replies::how_cross, name_of(g, i));
}

Next let_go(Game& g, int i) {
  GameState& s = g.s;
  if (!is_held(s, i)) return must_have(g, i);
  g.out.print_line(replies::okay);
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
      return reply(g, replies::how_kill, name);
    case verbs::pour:
      return reply(g, replies::pouring, name);
    case verbs::empty:
      return reply(g, replies::cannot_empty, name);
    case verbs::fill:
      return reply(g, replies::no_need_to_fill, name);
    case verbs::climb:
      return reply(g, replies::cannot_climb, name);
    default:
      return reply(g, replies::put_another_way);
  }
}

}  // namespace qv
