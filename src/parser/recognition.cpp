#include "parser/recognition.h"

#include <algorithm>
#include <string_view>

#include "data/word_file.h"

namespace qv {

namespace {

bool begins_with(std::string_view text, std::string_view word) {
  return text.substr(0, word.size()) == word;
}

int verb_words(const Vocabulary& v) {
  return std::clamp<int>(v.verb_word_count, 0, max_words);
}
int noun_words(const Vocabulary& v) {
  return std::clamp<int>(v.noun_count, 0, max_words);
}

}  // namespace

void find_verb(GameState& s) {
  const Vocabulary& v = s.vocab;
  s.verb_number = 0;
  s.verb_text.clear();
  for (int i = 1; i <= verb_words(v); ++i) {
    const std::string& word = v.verb_word[i];
    if (!word.empty() && begins_with(s.command_text, word)) {
      s.verb_number = v.verb_word_number[i];
      s.verb_text = word;
      return;
    }
  }
  s.verb_text = s.command_text.substr(0, s.command_text.find(' '));
}

void find_preposition(GameState& s) {
  const Vocabulary& v = s.vocab;
  s.prep_found = 0;
  s.prep_number = 0;
  s.prep_text.clear();
  s.first_phrase.clear();
  s.second_phrase.clear();
  const std::string& phrase = s.command_text;
  const int entries = std::clamp<int>(v.prep_count, 0, prep_slots);
  for (int i = 1; i <= entries; ++i) {
    const std::string& word = v.prep_word[i];
    if (word.empty()) continue;
    const auto at = phrase.find(' ' + word + ' ');
    if (at == std::string::npos) continue;
    s.prep_found = 1;
    s.prep_number = v.prep_code[i];
    s.prep_text = word;
    s.first_phrase = phrase.substr(0, at);
    s.second_phrase = phrase.substr(at + word.size() + 2);
  }
}

void find_noun(GameState& s) {
  const Vocabulary& v = s.vocab;
  s.object_number = 0;
  s.noun_exact = 0;
  const std::string& phrase = s.command_text;
  for (int i = 1; i <= noun_words(v); ++i) {
    const std::string& word = v.noun_word[i];
    if (word.empty() || !begins_with(phrase, word)) continue;
    s.object_number = v.noun_object[i];
    if (phrase.size() == word.size()) s.noun_exact = 1;
  }
}

void remove_exclusion_prefix(GameState& s) {
  static constexpr std::string_view prefixes[] = {"all but ", "all except ", "everything but ",
                                                  "everything except "};
  for (std::string_view prefix : prefixes) {
    if (begins_with(s.command_text, prefix)) {
      s.command_text.erase(0, prefix.size());
      s.parse_flag = 1;
    }
  }
}

bool is_bare_verb(const Vocabulary& v, const std::string& word) {
  return !word.empty() && v.verb_dictionary.find(word) != std::string::npos;
}

bool is_bare_noun(const Vocabulary& v, const std::string& word) {
  // The key form must be a whole entry of the dictionary: found anywhere,
  // "01" or "lamp0" would match the digits of an object number.
  if (word.empty()) return false;
  const std::string key = noun_key(word);
  for (int i = 1; i <= noun_words(v); ++i) {
    if (v.noun_key[i] == key) return true;
  }
  return false;
}

}  // namespace qv
