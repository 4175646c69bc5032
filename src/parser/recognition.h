// Turning the words of a command into numbers: the verb, the preposition
// and the object, by prefix matching against the vocabulary in file order.
#pragma once

#include <string>

#include "state/game_state.h"

namespace qv {

// On command_text: the first verb word the command begins with gives
// verb_number and verb_text; without one, verb_text is the first word.
void find_verb(GameState& s);
// On command_text (the noun phrase): the last table entry found between
// blanks gives prep_number, prep_text, first_phrase and second_phrase.
void find_preposition(GameState& s);
// On command_text (the noun phrase): the last noun word the phrase begins
// with gives object_number; noun_exact is 1 once a word equals the phrase.
void find_noun(GameState& s);
// On command_text: removes "all but ", "all except ", "everything but "
// and "everything except " from the front, setting parse_flag for each.
void remove_exclusion_prefix(GameState& s);

// A word that occurs anywhere in the joined verb words.
bool is_bare_verb(const Vocabulary& v, const std::string& word);
// A word whose key form (first and last letter capitals) is an entry of
// the noun dictionary: a whole single-word noun.
bool is_bare_noun(const Vocabulary& v, const std::string& word);

}  // namespace qv
