// Arriving in a room and showing it.
#include "describe/room.h"

#include <utility>

#include "core/game.h"
#include "core/replies.h"
#include "core/texts.h"
#include "describe/object_list.h"
#include "describe/room_record.h"
#include "rules/balance.h"
#include "rules/cellar.h"
#include "rules/imp.h"
#include "rules/panel.h"
#include "rules/pyramid.h"
#include "state/catalogue.h"
#include "state/score_events.h"

namespace qv {
namespace {

bool is_shifting(int room) {
  return room >= rooms::shifting_first && room <= rooms::shifting_last;
}

// Every arrival among the shifting rooms lands in the next of the cycle.
void shift_room(GameState& s) {
  // The room the move named is dropped: the counter steps on from its last value, whichever
  // shifting room was entered, and wraps from shifting_last to shifting_first.
  ++s.shifting_room;
  if (s.shifting_room > rooms::shifting_last) s.shifting_room = rooms::shifting_first;
  s.current_room = s.shifting_room;
}

void arrival_events(Game& g) {
  GameState& s = g.s;
  gather_imp_rooms(s);
  gather_balance_group(s);
  check_pyramid(s);
  if (s.current_room == rooms::garment_needed) check_garment(s);
  if (s.current_room == rooms::hatch_above) s.room_alt[rooms::hatch_above] = s.hatch_open;
}

struct Transition {
  int from;
  int to;
  int or_to;  // a second room that counts as `to`, 0 = none
  bool needs_hatch_closed;
  int text;
};

// The first matching row applies. Each leaves the empty record in the
// text buffer so that the room's own extra text is not shown after it,
// except the way up from 112, which reloads it.
constexpr Transition transitions[] = {
    {rooms::transition_41, rooms::transition_40, rooms::transition_42, false,
     texts::from_41_to_40_or_42},
    {rooms::transition_36, rooms::transition_41, 0, false, texts::from_36_to_41},
    {rooms::transition_52, rooms::imp_room, 0, false, texts::from_52_to_53},
    {rooms::transition_92, rooms::transition_1, 0, false, texts::from_92_to_1},
    {rooms::hatch_above, rooms::hatch_room, 0, true, texts::from_111_to_112},
    {rooms::transition_140, rooms::transition_1, 0, false, texts::from_140_to_1},
    {rooms::hatch_room, rooms::hatch_above, 0, true, texts::from_112_to_111},
};

void transition_text(Game& g) {
  GameState& s = g.s;
  for (const Transition& t : transitions) {
    if (s.previous_room != t.from) continue;
    if (s.current_room != t.to && (t.or_to == 0 || s.current_room != t.or_to)) continue;
    if (t.needs_hatch_closed && s.hatch_open) continue;
    show_text(g, t.text);
    g.out.print_line();
    if (t.text == texts::from_112_to_111) {
      // show_text has overwritten the shared buffer and text_record, so the room's own text is
      // loaded again for show_description.
      load_room_text(g);
    } else {
      // load_text leaves text_record alone, so it is set here to agree with the buffer.
      s.text_record = static_cast<num>(texts::empty);
      load_text(g, texts::empty);
    }
    return;
  }
}

// The first description of room 25 that shows its lines tells whether the
// potion did its work, and pays for it.
void potion_reward(Game& g) {
  GameState& s = g.s;
  // This room's room_alt goes 0, 1, 2: read_room_fields raises 0 to 1 and the end of this function
  // sets 2, so a later showing stops here and the score is not added twice.
  if (s.current_room != rooms::potion_reward || s.room_alt[rooms::potion_reward] != 1) return;
  if (s.potion_drunk) {
    show_text(g, texts::potion_reward_given);
    s.score = static_cast<num>(s.score + score_events::potion_reward);
  } else {
    show_text(g, texts::potion_reward_none);
  }
  s.text_record = static_cast<num>(texts::potion_reward_after);
  load_text(g, texts::potion_reward_after);
  s.room_alt[rooms::potion_reward] = 2;
}

bool description_wanted(const GameState& s, ShowReason reason) {
  if (reason != ShowReason::arrival || s.description_mode == modes::verbose) return true;
  const bool seen = s.description_mode == modes::superbrief || s.room_visited[s.current_room];
  return !seen;
}

void show_description(Game& g) {
  GameState& s = g.s;
  print_lines(g, s.room.lines);
  if (s.text_record == 0) return;
  if (s.current_room == rooms::imp_room) g.out.print_line();
  print_buffer(g);
  // Comes after print_buffer because the reward's show_text overwrites the same buffer.
  potion_reward(g);
}

void list_objects(Game& g) {
  GameState& s = g.s;
  int count = 0;
  int last = 0;
  const auto rows = object_rows(s);
  const num here = s.current_room;
  // Unrolled, and the object's number worked out only where one lies
  // here: every look and arrival walks all the objects, and few match.
#pragma GCC unroll 4
  for (const auto& row : rows) {
    if (row[col::location] == here && row[col::listed] == 1) {
      ++count;
      last = static_cast<int>(&row - rows.data()) + 1;
    }
  }
  if (s.current_room == rooms::hatch_room && !s.hatch_open) {
    show_text(g, texts::hatch_closed_112);
    load_room_text(g);
  }
  if (count >= 1) {
    g.out.print_text(replies::beside_you);
    write_object_list(g, count, last, s.current_room);
    g.out.print_line();
  }
}

// A room that kills on arrival says why in its text, even where its
// description is not shown (in the dark, or seen before in brief mode).
void say_why_fatal(Game& g) {
  if (g.s.player_dead && g.s.text_record != 0) print_buffer(g);
}

}  // namespace

void show_room(Game& g, ShowReason reason) {
  GameState& s = g.s;
  if (s.room_is_dark && !has_light(g)) {
    g.out.print_line(replies::very_dark);
    say_why_fatal(g);
    return;
  }
  g.out.print_line(s.vocab.room_name[s.current_room]);
  if (description_wanted(s, reason)) {
    show_description(g);
  } else {
    say_why_fatal(g);
  }
  if (s.player_dead || s.current_room == rooms::imp_room) return;
  list_objects(g);
}

void show_lit_room(Game& g) {
  show_room(g, ShowReason::look);
  g.s.room_visited[g.s.current_room] = true;
}

void describe_room(Game& g, ShowReason reason) {
  GameState& s = g.s;
  if (lever_shuts_doorway(s)) {
    show_text(g, texts::lever_arrival_18);
    g.out.print_line();
  }
  if (is_shifting(s.current_room)) shift_room(s);
  read_room_record(g, s.current_room);
  arrival_events(g);
  load_room_text(g);
  read_room_fields(g);
  transition_text(g);
  show_room(g, reason);
  // A room entered in the dark has not been seen: its description waits
  // for the light.
  if (!s.room_is_dark || has_light(g)) s.room_visited[s.current_room] = true;
}

}  // namespace qv
