// Turning the words of a command into numbers: the verb, the preposition
// and the object, by prefix matching against the vocabulary in file order.
#pragma once

#include <string>
#include <string_view>

#include "parser/command.h"
#include "state/game_state.h"

namespace qv {

// On c.text: the first verb word the command begins with gives c.verb and
// c.verb_text; without one, c.verb_text is the first word.
void find_verb(const Vocabulary& v, Command& c);
// On c.text (the noun phrase): the last table entry found between blanks
// gives c.prep, c.prep_text and the two phrases; c.has_prep says whether
// there was one.
void find_preposition(const Vocabulary& v, Command& c);
// On c.text (the noun phrase): the last noun word the phrase begins with
// gives c.object; c.exact is true once a word equals the phrase.
void find_noun(const Vocabulary& v, Command& c);
// The object of the last noun word `phrase` begins with; 0 when none does.
int phrase_object(const Vocabulary& v, std::string_view phrase);
// Removes "all but ", "all except ", "everything but " and "everything
// except " from the front of text, each in its turn; true when one was.
bool remove_exclusion_prefix(std::string& text);

// A word that occurs anywhere in the joined verb words.
bool is_bare_verb(const Vocabulary& v, const std::string& word);
// A word whose key form (first and last letter capitals) is an entry of
// the noun dictionary: a whole single-word noun.
bool is_bare_noun(const Vocabulary& v, const std::string& word);

}  // namespace qv
