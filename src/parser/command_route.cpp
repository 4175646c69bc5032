#include "parser/command_route.h"

#include "parser/command_split.h"
#include "parser/keys.h"
#include "parser/recognition.h"
#include "state/catalogue.h"

namespace qv {

namespace {

bool takes_or_drops(const GameState& s) {
  return s.verb_number == verbs::take || s.verb_number == verbs::drop;
}

Route to_pattern(GameState& s) {
  s.pattern_number = static_cast<num>(choose_pattern(s.verb_number, s.prep_number));
  return Route::pattern;
}

// The generic key word becomes the one key at hand: for take the one in
// the room, for drop the one carried, for the rest the one in either place.
Route key_at_hand(GameState& s) {
  if (s.verb_number == verbs::take) {
    count_keys(s, s.current_room);
  } else if (s.verb_number == verbs::drop) {
    count_keys(s, loc::carried);
  } else {
    count_keys(s, s.current_room);
    const int in_room = s.keys_found;
    count_keys(s, loc::carried);
    s.keys_found = static_cast<num>(s.keys_found + in_room);
    if (s.keys_found > 1) return Route::which_key;
  }
  return Route::verb;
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
    if (row.verb == verb && row.prep == prep) return row.pattern;
  }
  return patterns::other;
}

Route route_command(GameState& s) {
  s.verb_number = 0;
  if (s.command_text.empty()) return Route::ignore;
  if (s.command_text.find(' ') == std::string::npos) return Route::single_word;

  remove_filler_words(s.command_text);
  find_verb(s);
  if (s.verb_number == 0) return Route::unknown_verb;
  if (s.command_text.size() == s.verb_text.size()) return Route::verb_alone;
  s.command_text.erase(0, s.verb_text.size() + 1);
  if (s.command_text.empty()) return Route::missing_noun;

  replace_it(s);
  find_preposition(s);
  if (s.prep_found == 1) return to_pattern(s);

  if (takes_or_drops(s)) {
    remove_exclusion_prefix(s);
    if (s.parse_flag == 1) {
      s.parse_flag = 0;
      return Route::all_but;
    }
  }

  find_noun(s);
  if (s.object_number == 0) {
    const bool noun_free = s.verb_number == verbs::say || s.verb_number == verbs::go;
    return noun_free ? Route::noun_free_verb : Route::unknown_noun;
  }
  if (s.noun_exact == 0) return takes_or_drops(s) ? Route::several : to_pattern(s);
  if (s.object_number == objects::generic_key && key_at_hand(s) == Route::which_key) {
    return Route::which_key;
  }
  s.last_noun = s.command_text;
  return Route::verb;
}

}  // namespace qv
