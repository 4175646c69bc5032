#include "parser/command_route.h"

#include "parser/command_split.h"
#include "parser/halfway.h"
#include "parser/keys.h"
#include "parser/recognition.h"
#include "state/catalogue.h"

namespace qv {

namespace {

bool takes_or_drops(const Command& c) {
  return c.verb == verbs::take || c.verb == verbs::drop;
}

Route to_pattern(Command& c) {
  c.pattern = static_cast<num>(choose_pattern(c.verb, c.prep));
  return Route::pattern;
}

// The generic key word becomes the one key at hand: for take the one in
// the room, for drop the one carried, for the rest the one in either place.
// Several keys in one place leave the generic key.
Route key_at_hand(const GameState& s, Command& c) {
  // Sets the object only when keys lie there, so looking at an empty place keeps what an earlier
  // look found.
  auto look_at = [&](int location) {
    const KeysAt keys = keys_at(s, location);
    if (keys.count > 0) c.object = static_cast<num>(keys.object);
    return keys.count;
  };
  if (c.verb == verbs::take) {
    look_at(s.current_room);
  } else if (c.verb == verbs::drop) {
    look_at(loc::carried);
  } else {
    const int in_room = look_at(s.current_room);
    // The counts are added: one key in the room and one carried make 2, and so do two in the room
    // alone. With a total of 1, the object is already that key.
    if (in_room + look_at(loc::carried) > 1) return Route::which_key;
  }
  return Route::verb;
}

// The noun phrase of a command without a preposition: all but, the
// objects, the key at hand.
Route route_noun_phrase(GameState& s, Command& c) {
  if (takes_or_drops(c) && remove_exclusion_prefix(c.text)) return Route::all_but;

  find_noun(s.vocab, c);
  if (c.object == 0) {
    const bool noun_free = c.verb == verbs::say || c.verb == verbs::go;
    return noun_free ? Route::noun_free_verb : Route::unknown_noun;
  }
  if (!c.exact) return takes_or_drops(c) ? Route::several : to_pattern(c);
  if (c.object == objects::generic_key && key_at_hand(s, c) == Route::which_key) {
    return Route::which_key;
  }
  s.last_noun = c.text;
  return Route::verb;
}

// The phrase after the verb: the walk on the stairs, a preposition and its
// pattern, or the noun phrase.
Route route_phrase(GameState& s, Command& c) {
  if (read_as_walk(s, c)) return Route::noun_free_verb;

  replace_it(c, s.last_noun);
  find_preposition(s.vocab, c);
  if (!c.has_prep) read_down_the_opening(s.vocab, c);
  if (c.has_prep) {
    read_into_the_opening(s.vocab, c);
    if (!read_onto_the_dais(s, c)) return to_pattern(c);
    replace_it(c, s.last_noun);
  }
  return route_noun_phrase(s, c);
}

// The route of the command in c, from its whole text.
Route route_text(GameState& s, Command& c) {
  if (c.text.empty()) return Route::ignore;
  if (c.text.find(' ') == std::string::npos) return Route::single_word;

  remove_filler_words(c.text);
  find_verb(s.vocab, c);
  if (c.verb == 0) return Route::unknown_verb;
  if (c.text.size() == c.verb_text.size()) return Route::verb_alone;
  c.text.erase(0, c.verb_text.size() + 1);
  if (c.text.empty()) return Route::missing_noun;
  return route_phrase(s, c);
}

}  // namespace

int choose_pattern(int verb, int prep) {
  struct Row {
    int verb, prep, pattern;
  };
  static constexpr Row rows[] = {
      {verbs::put, preps::in, patterns::put_in},
      {verbs::put, preps::on, patterns::put_on},
      {verbs::put, preps::under, patterns::put_under},
      {verbs::take, preps::from, patterns::take_from},
      {verbs::kill, preps::with, patterns::kill_with},
      {verbs::ask, preps::about, patterns::ask_about},
      {verbs::fill, preps::with, patterns::fill_with},
      {verbs::go, preps::to, patterns::go_to},
      {verbs::lock, preps::with, patterns::lock_with},
      {verbs::unlock, preps::with, patterns::unlock_with},
      {verbs::turn, preps::to, patterns::turn_to},
      {verbs::put, preps::through, patterns::put_through},
  };
  for (const Row& row : rows) {
    // The first matching row wins; a pair without a row falls through to the catch-all.
    if (row.verb == verb && row.prep == prep) return row.pattern;
  }
  return patterns::other;
}

Command route_command(GameState& s) {
  Command c;
  c.text = s.command_text;
  c.route = route_text(s, c);
  return c;
}

}  // namespace qv
