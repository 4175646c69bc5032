// Word.Fil: the vocabulary, the objects and the room names, as text items.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace qv {

// The plain (unscrambled) contents of a Word.Fil.
struct WordFile {
  struct Word {
    std::string word;
    int number = 0;  // verb number, or the object a noun names
  };
  struct Object {
    std::string name;
    std::string heading;
    std::array<int, object_columns> columns{};  // columns 1..9 at 0..8
  };
  std::vector<Word> verbs;
  std::vector<Word> nouns;
  std::vector<Object> objects;
  std::vector<std::string> room_names;
};

// Reads and checks a Word.Fil; throws DataError naming the file and the
// fault (missing, truncated, not a number, a count above its limit, a noun
// naming an object beyond the object count).
WordFile read_word_file(const std::filesystem::path& path);
// The text of a Word.Fil for these contents, every string scrambled.
std::string format_word_file(const WordFile& contents);

// Copies the contents into the state: vocabulary, object table, names,
// headings and room names; builds the dictionaries.
void apply_word_file(const WordFile& contents, GameState& s);

// noun_key: first and last letter to upper case ("lamp" -> "LamP").
std::string noun_key(const std::string& word);

}  // namespace qv
