#include "parser/recognition.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/word_file.h"

namespace qv {

namespace {

// Where " word " stands in `phrase`, as phrase.find(' ' + word + ' ')
// gives it, without building that text.
std::size_t find_spaced(std::string_view phrase, std::string_view word) {
  for (std::size_t at = phrase.find(word, 1); at != std::string_view::npos;
       at = phrase.find(word, at + 1)) {
    const std::size_t after = at + word.size();
    if (phrase[at - 1] == ' ' && after < phrase.size() && phrase[after] == ' ') return at - 1;
  }
  return std::string_view::npos;
}

// The bytes that follow a blank in a phrase: a word that begins with
// none of them stands nowhere between blanks, and needs no search.
using ByteSet = std::array<bool, 256>;
ByteSet bytes_after_blanks(std::string_view phrase) {
  ByteSet after{};
  for (std::size_t i = 1; i < phrase.size(); ++i) {
    if (phrase[i - 1] == ' ') after[static_cast<unsigned char>(phrase[i])] = true;
  }
  return after;
}

// Whether `text` begins with `word`, as text.starts_with(word) tells,
// with the length and the last byte tried before the bytes are compared:
// most of the words a byte of the index leads to fail there.
bool begins_with(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return false;
  if (!word.empty() && text[word.size() - 1] != word.back()) return false;
  return text.starts_with(word);
}

int noun_words(const Vocabulary& v) {
  return std::clamp<int>(v.noun_count, 0, max_words);
}

}  // namespace

void find_verb(const Vocabulary& v, Command& c) {
  c.verb = 0;
  c.verb_text.clear();
  if (!c.text.empty()) {
    for (const int i : v.verb_index.starting_with(c.text[0])) {
      const std::string& word = v.verb_word[i];
      if (begins_with(c.text, word)) {
        c.verb = v.verb_word_number[i];
        c.verb_text = word;
        return;
      }
    }
  }
  c.verb_text = c.text.substr(0, c.text.find(' '));
}

void find_preposition(const Vocabulary& v, Command& c) {
  c.has_prep = false;
  c.prep = 0;
  c.prep_text.clear();
  c.first_phrase.clear();
  c.second_phrase.clear();
  const std::string& phrase = c.text;
  const ByteSet after_blank = bytes_after_blanks(phrase);
  const auto entries = static_cast<std::size_t>(std::clamp<int>(v.prep_count, 0, prep_slots));
  const auto words = v.prep_word.entries().first(entries);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.empty() || !after_blank[static_cast<unsigned char>(word[0])]) continue;
    const auto at = find_spaced(phrase, word);
    if (at == std::string::npos) continue;
    c.has_prep = true;
    c.prep = v.prep_code.entries()[i];
    c.prep_text = word;
    c.first_phrase = phrase.substr(0, at);
    c.second_phrase = phrase.substr(at + word.size() + 2);
  }
}

void find_noun(const Vocabulary& v, Command& c) {
  c.object = 0;
  c.exact = false;
  const std::string& phrase = c.text;
  if (phrase.empty()) return;
  for (const int i : v.noun_index.starting_with(phrase[0])) {
    const std::string& word = v.noun_word[i];
    if (!begins_with(phrase, word)) continue;
    c.object = v.noun_object[i];
    if (phrase.size() == word.size()) c.exact = true;
  }
}

int phrase_object(const Vocabulary& v, std::string_view phrase) {
  int found = 0;
  if (phrase.empty()) return found;
  for (const int i : v.noun_index.starting_with(phrase[0])) {
    if (begins_with(phrase, v.noun_word[i])) found = v.noun_object[i];
  }
  return found;
}

bool remove_exclusion_prefix(std::string& text) {
  static constexpr std::string_view prefixes[] = {"all but ", "all except ", "everything but ",
                                                  "everything except "};
  bool removed = false;
  for (std::string_view prefix : prefixes) {
    if (text.starts_with(prefix)) {
      text.erase(0, prefix.size());
      removed = true;
    }
  }
  return removed;
}

bool is_bare_verb(const Vocabulary& v, const std::string& word) {
  // A hit anywhere in the dictionary string counts, even part of an entry.
  return !word.empty() && v.verb_dictionary.find(word) != std::string::npos;
}

bool is_bare_noun(const Vocabulary& v, const std::string& word) {
  // The key form must be a whole noun word's key: the capitals mark both
  // ends, so a piece of a word ("amp") or of a phrase ("ring") is no noun.
  if (word.empty()) return false;
  const std::string key = noun_key(word);
  for (int i = 1; i <= noun_words(v); ++i) {
    if (v.noun_key[i] == key) return true;
  }
  return false;
}

}  // namespace qv
