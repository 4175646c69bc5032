/*
 * Turns prose into a flat list of lower-case words and looks for vocabulary phrases in it. A
 * phrase is cut by the same routine as the prose, so case and punctuation cannot keep the two
 * apart. Line ends leave no mark in the list, so a phrase broken over two lines is still found.
 */
#include "world/prose_words.h"

#include <cctype>

namespace qv::world {

namespace {

void add_text(const WorldIndex& index, int number, std::vector<std::string>& into) {
  const auto it = index.text_records.find(number);
  // A number that is not positive or has no record adds nothing, so callers need not test first.
  if (number <= 0 || it == index.text_records.end()) return;
  const TextSource& t = *it->second.text;
  into.insert(into.end(), t.text.lines.begin(), t.text.lines.end());
}

bool word_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::vector<std::string> room_prose(const RoomSource& room, const WorldIndex& index) {
  std::vector<std::string> lines = room.description.lines;
  add_text(index, room.extra_text, lines);
  const auto it = index.text_records.find(room.extra_text);
  if (room.extra_text > 0 && it != index.text_records.end())
    add_text(index, it->second.text->alternate, lines);
  return lines;
}

std::vector<std::string> prose_words(const std::vector<std::string>& lines) {
  std::vector<std::string> words;
  for (const std::string& line : lines) {
    std::string word;
    // The loop runs one step past the end and reads a space there, which closes a word that ends
    // the line.
    for (std::size_t i = 0; i <= line.size(); ++i) {
      const char c = i < line.size() ? line[i] : ' ';
      // A joining mark needs a word before it and a letter or digit after it: "half-open" stays
      // whole, while "dogs' " gives "dogs" and "'tis" gives "tis".
      const bool joins =
          (c == '-' || c == '\'') && !word.empty() && i + 1 < line.size() && word_char(line[i + 1]);
      if (word_char(c) || joins) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      } else if (!word.empty()) {
        words.push_back(word);
        word.clear();
      }
    }
  }
  return words;
}

bool same_noun(const std::string& word, const std::string& noun) {
  if (word == noun || word == noun + "s" || word == noun + "es") return true;
  // Reached only when the plain endings fail, so "roof" matches both "roofs" and "rooves".
  if (!noun.empty() && noun.back() == 'f') return word == noun.substr(0, noun.size() - 1) + "ves";
  if (!noun.empty() && noun.back() == 'y') return word == noun.substr(0, noun.size() - 1) + "ies";
  return false;
}

bool names_phrase(const std::vector<std::string>& words, const std::string& phrase) {
  const std::vector<std::string> parts = prose_words({phrase});
  if (parts.empty() || parts.size() > words.size()) return false;
  for (std::size_t i = 0; i + parts.size() <= words.size(); ++i) {
    bool match = true;
    // Words before the last must match exactly: "brass keys" names "brass key", but "brasses key"
    // does not.
    for (std::size_t k = 0; k + 1 < parts.size() && match; ++k) match = words[i + k] == parts[k];
    if (match && same_noun(words[i + parts.size() - 1], parts.back())) return true;
  }
  return false;
}

}  // namespace qv::world
