// One recognised command: what the parser made of the words and the one
// handler it goes to. A value the turn loop hands to that handler; what the
// game must remember from one command to the next ("it", "again") lives in
// the state instead.
#pragma once

#include <string>

#include "state/game_state.h"

namespace qv {

enum class Route {
  ignore,          // an empty command: its move is counted, nothing more
  single_word,     // no blank: the special-command handler
  unknown_verb,    // no verb word begins the command
  verb_alone,      // the command is a verb word and nothing else
  missing_noun,    // a verb word and one stray character
  pattern,         // a verb-and-preposition pattern (pattern set)
  all_but,         // take or drop all but ... (text: what to leave)
  unknown_noun,    // the noun phrase begins with no noun word
  noun_free_verb,  // say or go with a phrase that is no noun
  several,         // take or drop several named objects
  which_key,       // the key word with keys in more than one place
  verb,            // the handler of verb, on object
};

struct Command {
  Route route = Route::ignore;
  // The words the handler reads: the whole command for a single word or a
  // verb alone, else the noun phrase after the verb, with "it" replaced and
  // an "all but" prefix removed.
  std::string text;
  num verb = 0;
  std::string verb_text;  // the verb word, or the first word without one
  std::string noun_text;  // the noun phrase as typed, before "it" is replaced
  num object = 0;
  bool exact = false;  // a noun word is the whole noun phrase
  bool has_prep = false;
  num prep = 0;
  std::string prep_text;
  std::string first_phrase;   // before the preposition
  std::string second_phrase;  // after it
  num pattern = 0;            // for Route::pattern
};

}  // namespace qv
