// Word.Fil: the vocabulary, the objects and the room names, as text items.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace qv {

inline constexpr const char* word_file_name = "Word.Fil";

// The names of the object table's columns 1..9 (at 0..8), as messages and
// the world source call them.
inline constexpr std::array<const char*, object_columns> object_column_names = {
    "listed", "location", "container", "capacity", "size",
    "weight", "portable", "surface",   "points"};

// Limits fixed by the tables that receive the items.
inline constexpr int max_verb_words = max_words;  // 200
inline constexpr int max_noun_words = max_words;  // 200
inline constexpr int max_verb_number = 40;
// Many times what the most words, objects and rooms take: a larger file
// is no Word.Fil, and is refused before it is read.
inline constexpr std::size_t largest_word_file = 1 << 20;

// The plain (unscrambled) contents of a Word.Fil.
struct WordFile {
  struct Word {
    std::string word;
    int number = 0;  // verb number, or the object a noun names
    bool operator==(const Word&) const = default;
  };
  struct Object {
    std::string name;
    std::string heading;
    std::array<int, object_columns> columns{};  // columns 1..9 at 0..8
    bool operator==(const Object&) const = default;
  };
  std::vector<Word> verbs;
  std::vector<Word> nouns;
  std::vector<Object> objects;
  std::vector<std::string> room_names;
  bool operator==(const WordFile&) const = default;
};

// Reads and checks a Word.Fil; throws DataError naming the file, the item
// and the fault (missing or unreadable, ending early, not a number, a string
// not in quotes, a count negative or above its limit, a verb number outside
// 1..40, a noun naming an object beyond the object count, an empty word, an
// object name a saved game could not hold).
WordFile read_word_file(const std::filesystem::path& path);
// The same for text already in memory; `file_name` starts every message.
WordFile parse_word_file(std::string_view text, const std::string& file_name = word_file_name);
// The same read straight into the state, as apply_word_file would fill it:
// start-up keeps no copy of the contents. A damaged file leaves the state
// part filled.
void read_word_file_into(const std::filesystem::path& path, GameState& s);

// The text of a Word.Fil for these contents, every string scrambled and
// quoted, one item group per line, CR LF line ends. Throws DataError for a
// string whose scrambled form could not be read back (see
// word_survives_scrambling).
std::string format_word_file(const WordFile& contents);

// Puts the contents into the state: the vocabulary with the verb
// dictionary and the noun keys, object rows 1..N (the rows beyond are left
// alone), object names and headings, room names and the two counts.
void apply_word_file(const WordFile& contents, GameState& s);

// noun_key: first and last letter to upper case ("lamp" -> "LamP", "x" ->
// "X"); only "a" to "z" change.
std::string noun_key(const std::string& word);

}  // namespace qv
