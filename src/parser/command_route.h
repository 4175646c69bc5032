// Recognising a whole command: the verb, the noun phrase, a preposition or
// an exclusion, the object and the keys, and so the one handler the
// command goes to. Only the state changes; nothing is printed.
#pragma once

#include "state/game_state.h"

namespace qv {

enum class Route {
  ignore,          // an empty command: its move is counted, nothing more
  single_word,     // no blank: the special-command handler
  unknown_verb,    // no verb word begins the command
  verb_alone,      // the command is a verb word and nothing else
  missing_noun,    // a verb word and one stray character
  pattern,         // a verb-and-preposition pattern (pattern_number set)
  all_but,         // take or drop all but ... (command_text: what to leave)
  unknown_noun,    // the noun phrase begins with no noun word
  noun_free_verb,  // say or go with a phrase that is no noun
  several,         // take or drop several named objects
  which_key,       // the key word with keys in more than one place
  verb,            // the handler of verb_number, on object_number
};

// Runs the recognition steps of the turn loop on command_text and returns
// where the command goes. command_text, noun_text, last_noun and the
// lookup results are left as the handler expects them.
Route route_command(GameState& s);

// The verb-and-preposition patterns, numbered as the turn loop hands them
// to their handlers.
namespace patterns {
inline constexpr int put_in = 1;
inline constexpr int put_on = 2;
inline constexpr int put_under = 3;
inline constexpr int take_from = 4;
inline constexpr int kill_with = 5;
inline constexpr int ask_about = 6;
inline constexpr int fill_with = 7;
inline constexpr int go_to = 8;
inline constexpr int lock_with = 9;
inline constexpr int unlock_with = 10;
inline constexpr int turn_to = 11;
inline constexpr int put_through = 12;
inline constexpr int other = 13;  // any other verb and preposition
}  // namespace patterns

// The pattern for a verb and a preposition.
int choose_pattern(int verb, int prep);

}  // namespace qv
