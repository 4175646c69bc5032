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

// The verb-and-preposition pattern (1 to 13) for a verb and a preposition.
int choose_pattern(int verb, int prep);

}  // namespace qv
