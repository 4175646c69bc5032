/*
 * Resolves the phrases of a command to object numbers, or classifies their wording.
 */
#include "transfer/phrases.h"

#include "parser/recognition.h"

namespace qv {

int find_container(const GameState& s, const std::string& phrase) {
  return phrase_object(s.vocab, phrase);
}

std::string apply_it_rule(const GameState& s, const std::string& phrase) {
  // With no noun remembered yet, "it" is passed on as typed.
  if (phrase == "it" && !s.last_noun.empty()) return s.last_noun;
  return phrase;
}

bool is_all_command(const std::string& phrase) {
  // Matching the beginning lets "all but lamp" count too.
  return phrase.starts_with("all") || phrase.starts_with("everything");
}

int exact_noun(const GameState& s, const std::string& phrase) {
  int found = 0;
  for (int i = 1; i <= s.vocab.noun_count; ++i) {
    // The scan runs on after a match, so the last equal word decides.
    if (s.vocab.noun_word[i] == phrase) found = s.vocab.noun_object[i];
  }
  return found;
}

}  // namespace qv
