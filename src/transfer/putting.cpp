// Putting carried objects into containers and onto surfaces, the passage
// of object 54, and the winning move (rules/winning_move.cpp) that ends
// the game.
#include "core/replies.h"
#include "core/texts.h"
#include "describe/room.h"
#include "describe/room_record.h"
#include "lifecycle/death.h"
#include "rules/panel.h"
#include "rules/pyramid.h"
#include "rules/winning_move.h"
#include "state/catalogue.h"
#include "state/holders.h"
#include "transfer/accounting.h"
#include "transfer/containers.h"
#include "transfer/forms.h"
#include "transfer/object_lists.h"
#include "transfer/phrases.h"
#include "transfer/replies.h"
#include "transfer/selection.h"
#include "transfer/wearing.h"

namespace qv::transfer {
namespace {

enum class Place { into, onto };

// The contents code of t when it holds things in the way asked, else 0.
int code_for(Place place, int t) {
  const Holder* h = holder_of(t);
  const HolderKind kind = place == Place::into ? HolderKind::container : HolderKind::surface;
  return h && h->kind == kind ? h->contents_code : 0;
}

bool has_room_for(const GameState& s, int t, int n) {
  return s.obj(t, col::capacity) >= s.obj(n, col::size) + s.container_load[t];
}

// Object n leaves the hands for the inside (or top) of t.
void place(GameState& s, int n, int t, int code) {
  s.location(n) = static_cast<num>(code);
  if (t == objects::passage_mechanism) {
    s.container_count[t] = static_cast<num>(s.container_count[t] + 1);
    s.container_load[t] = static_cast<num>(s.container_load[t] + s.obj(n, col::size));
  } else {
    recount_contents(s, t);
  }
  account_release(s, n);
  unwear(s, n);
  note_rod_put(s, n, code);
}

// The rod in object 54: the way through the room's door opens. Prints what
// follows the rod's ": Done." line.
void open_passage(Game& g) {
  GameState& s = g.s;
  g.out.print_line();
  s.passage_opened = true;
  s.room_alt[s.current_room] = 1;
  open_way_beyond(s);
  show_text(g, texts::passage_opens);
  load_room_text(g);
}

[[noreturn]] void win(Game& g) {
  g.out.print_line(replies::deathly_hush);
  g.out.print_line();
  ending(g);
}

// "put all in/on t", with an optional "but"/"except" list.
Next put_all(Game& g, const Command& c, int t, int code) {
  GameState& s = g.s;
  const Exclusion ex = read_exclusion_list(g, c.text, ExclusionForm::after_but, loc::carried,
                                           replies::keep_all_keys);
  int placed = 0;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (s.location(i) != loc::carried || ex.excludes(i) || i == t) continue;
    if (t == objects::passage_mechanism && i != objects::rod) {
      report(g, i, replies::does_not_fit);
      continue;
    }
    if (!has_room_for(s, t, i)) {
      report(g, i, replies::no_room);
      continue;
    }
    report(g, i, replies::done);
    if (t == objects::passage_mechanism) {
      open_passage(g);
    } else if (is_winning_move(i, t)) {
      win(g);
    }
    ++placed;
    place(s, i, t, code);
  }
  note_pyramid_put(s);
  if (placed == 0) reply(g, replies::nothing_to_put_there);
  return Next::top;
}

// The checks both forms make of the container or surface; 0 when a refusal
// has been printed, else the contents code.
int find_place(Game& g, const Command& c, Place place_kind, int& t) {
  GameState& s = g.s;
  t = find_container(s, c.second_phrase);
  if (t == 0) {
    not_recognised(g, c.second_phrase);
    return 0;
  }
  if (!at_hand(s, t)) {
    not_here(g, t);
    return 0;
  }
  if (place_kind == Place::into) {
    if (s.obj(t, col::container) != 1) {
      reply(g, replies::how_put_into, c.second_phrase);
      return 0;
    }
    if (t == objects::hatch_box && !s.hatch_open) {
      reply(g, replies::hatch_closed);
      return 0;
    }
  } else if (s.obj(t, col::surface) != 1) {
    reply(g, replies::how_put_onto, c.second_phrase);
    return 0;
  }
  const int code = code_for(place_kind, t);
  if (code == 0) reply(g, replies::does_not_seem_to_fit);
  return code;
}

// One named object into t.
void put_one_in(Game& g, int n, int t, int code) {
  GameState& s = g.s;
  if (n == objects::generic_key) {
    report(g, n, replies::say_which_one);
  } else if (s.location(n) != loc::carried) {
    report(g, n, replies::dont_have_it);
  } else if (t == objects::passage_mechanism && n == objects::rod) {
    report(g, n, replies::done);
    open_passage(g);
    account_release(s, n);
    s.location(n) = loc::out_of_play;
  } else if (t == objects::passage_mechanism) {
    report(g, n, replies::does_not_fit);
  } else if (n == t) {
    report(g, n, replies::not_into_itself);
  } else if (!has_room_for(s, t, n)) {
    report(g, n, replies::no_room);
  } else {
    report(g, n, replies::done);
    place(s, n, t, code);
  }
}

// One named object onto t.
void put_one_on(Game& g, int n, int t, int code) {
  GameState& s = g.s;
  if (n == objects::generic_key) {
    report(g, n, replies::say_which_key);
  } else if (s.location(n) != loc::carried) {
    report(g, n, replies::must_have_it_first);
  } else if (n == t) {
    report(g, n, replies::not_onto_itself);
  } else if (!has_room_for(s, t, n)) {
    report(g, n, replies::no_room);
  } else {
    report(g, n, replies::done);
    place(s, n, t, code);
    if (is_winning_move(n, t)) win(g);
  }
}

// What both forms share: the holder checked and its contents recounted,
// then "all" or each named object in turn.
Next put(Game& g, const Command& c, Place place_kind,
         void (*put_one)(Game&, int n, int t, int code)) {
  GameState& s = g.s;
  int t = 0;
  const int code = find_place(g, c, place_kind, t);
  if (code == 0) return Next::top;
  recount_contents(s, t);
  if (is_all_command(c.first_phrase)) return put_all(g, c, t, code);
  for_each_selected(g, c, loc::carried, [&](int n) { put_one(g, n, t, code); });
  if (place_kind == Place::into) note_pyramid_put(s);
  return Next::top;
}

}  // namespace

Next put_in(Game& g, const Command& c) {
  return put(g, c, Place::into, put_one_in);
}

Next put_on(Game& g, const Command& c) {
  return put(g, c, Place::onto, put_one_on);
}

Next put_under(Game& g) {
  return reply(g, replies::no_point);
}

}  // namespace qv::transfer
