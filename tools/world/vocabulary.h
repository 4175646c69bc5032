// The vocabulary faults that the game's word recognition would turn into
// words a player can never reach, or reach only by surprise.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "world/diagnostics.h"
#include "world/world_source.h"

namespace qv::world {

enum class WordFinding {
  listed_twice,   // the same word again
  hidden_verb,    // a verb word after an earlier verb word that is its prefix
  noun_begins,    // a noun word that begins with another noun word
  noun_contains,  // a noun word holding another, listed after it
};

struct VocabularyFinding {
  WordFinding kind;
  std::size_t word = 0;   // index of the word at fault
  std::size_t other = 0;  // index of the word it clashes with
  bool operator==(const VocabularyFinding&) const = default;
};

// At most one finding per word, the first clash in list order.
//
// Verbs: the first verb word a command begins with wins, so a word after
// one of its prefixes is never found.
std::vector<VocabularyFinding> verb_findings(const std::vector<std::string>& words);
// Nouns: a single phrase takes the last noun word it begins with (a noun
// word that begins with another is wrong in one rule or the other,
// whatever the order); a list blanks found words in order (a noun word
// holding an earlier one is never found in a list). Two words of one
// object ("red button" and "red") may begin one another: either rule finds
// that object, and a list still needs the longer word first. `objects`
// gives each word's object; without it every word is its own.
std::vector<VocabularyFinding> noun_findings(const std::vector<std::string>& words,
                                             const std::vector<int>& objects = {});

// Words that no typed command can ever match: not lower case, blanks at
// either end or doubled, characters the line editor refuses. Returns why,
// or an empty string.
std::string untypable_word(const std::string& word);
// Words the command tidying breaks before recognition (" the ", " and ",
// a full stop, " then "). Returns why, or an empty string.
std::string word_lost_in_tidying(const std::string& word);

// Reports all of the above for the world's verbs and nouns.
void check_vocabulary(const WorldSource& world, Diagnostics& diags);

}  // namespace qv::world
