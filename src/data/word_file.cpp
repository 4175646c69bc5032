/*
 * Moves the vocabulary, objects and room names between scrambled item text, a plain WordFile and
 * the game state. WordFileReader takes the sections in a fixed order, each led by its count, and
 * hands the items to a tables class that fills either the state or a WordFile. In each section the
 * call with the count comes first, as it prepares the rows, and the done call, where there is one,
 * comes last, as it builds what needs the whole section. format_word_file writes the same order
 * back, and apply_word_file fills the state from a WordFile through the same tables class as the
 * reader.
 */
#include "data/word_file.h"

#include <algorithm>
#include <memory>

#include "data/data_error.h"
#include "data/scramble.h"
#include "data/scrambled_items.h"
#include "data/whole_file.h"

namespace qv {

namespace {

bool holds_any(std::string_view s, std::string_view chars) {
  return s.find_first_of(chars) != std::string_view::npos;
}

// Where the items go as they are read, so that one reader (and its checks)
// serves both: the game's vocabulary, each string unscrambled straight
// into its table, or a WordFile for the world compiler and the tests.
class VocabularyTables {
 public:
  explicit VocabularyTables(GameState& s) : s_(s), v_(s.vocab) {}

  void verbs(int n) {
    v_.verb_word_count = static_cast<num>(n);
    // Rows past the new count are emptied, so that words of a longer list loaded earlier do not
    // linger: with 150 verbs, rows 151 to 200 are cleared.
    for (int i = n + 1; i <= max_verb_words; ++i) {
      v_.verb_word[i].clear();
      v_.verb_word_number[i] = 0;
    }
  }
  std::string& verb_word(int i) { return v_.verb_word[i]; }
  void verb_number(int i, int n) { v_.verb_word_number[i] = static_cast<num>(n); }
  // The dictionary is every verb word end to end: sized once, each word
  // copied into its place.
  void verbs_done() {
    std::size_t size = 0;
    for (int i = 1; i <= v_.verb_word_count; ++i) size += v_.verb_word[i].size();
    // The copies below go through a bare pointer and cannot grow the string, so it needs its exact
    // length now. The words "go" and "get" make "goget", 5 characters; each copy returns the place
    // where the next word starts.
    v_.verb_dictionary.resize(size);
    char* at = v_.verb_dictionary.data();
    for (int i = 1; i <= v_.verb_word_count; ++i) {
      const std::string& word = v_.verb_word[i];
      at = std::copy(word.begin(), word.end(), at);
    }
  }

  void nouns(int n) {
    v_.noun_count = static_cast<num>(n);
    for (int i = n + 1; i <= max_noun_words; ++i) {
      v_.noun_word[i].clear();
      v_.noun_key[i].clear();
      v_.noun_object[i] = 0;
    }
  }
  std::string& noun_word(int i) { return v_.noun_word[i]; }
  void noun_object(int i, int o) { v_.noun_object[i] = static_cast<num>(o); }
  // Needs every noun word in place, as the keys are made from them. index_words comes last, when
  // words and keys are both final; the verbs are in by then too, since the reader and
  // apply_word_file both fill them before the nouns.
  void nouns_done() {
    for (int i = 1; i <= v_.noun_count; ++i) {
      v_.noun_key[i] = v_.noun_word[i];
      raise_ends(v_.noun_key[i]);
    }
    index_words(v_);
  }

  // The object rows beyond the file's are left as they are.
  void objects(int n) { v_.object_count = static_cast<num>(n); }
  std::string& object_name(int i) { return v_.object_name[i]; }
  std::string& object_heading(int i) { return v_.object_heading[i]; }
  void object_column(int i, int c, int value) { s_.obj(i, c) = static_cast<num>(value); }

  // The names go end to end into one text, seen through views once all
  // are in: the text may move while it grows.
  void rooms(int n) {
    v_.room_count = static_cast<num>(n);
    // A new text is started instead of clearing the old one: until rooms_done() the views in
    // room_name still point into the text that the vocabulary holds.
    names_ = std::make_shared<std::string>();
    names_->reserve(static_cast<std::size_t>(n) * most_room_names);
  }
  // Appends the scrambled bytes and then unscrambles them where they lie, which needs no string in
  // between. The start is kept as an offset because the append may move the text, and a pointer
  // taken before it would dangle.
  void stored_room_name(int r, std::string_view stored) {
    const std::size_t at = names_->size();
    add_room_name(r, stored);
    unscramble_word_into(stored, names_->data() + at);
  }
  // Rooms must be added in rising order with none left out, since a name's start is taken from the
  // end of the one before. "Hall" and "Attic" record the ends 4 and 9.
  void add_room_name(int r, std::string_view name) {
    names_->append(name);
    name_ends_[r] = names_->size();
  }
  void rooms_done() {
    std::size_t from = 0;
    for (int r = 1; r <= max_rooms; ++r) {
      // With the ends 4 and 9, room 1 gets characters 0 to 3 and room 2 the five from 4 on. A room
      // past the count has its end at its start, which gives an empty view and overwrites one left
      // from an earlier load.
      const std::size_t to = r <= v_.room_count ? name_ends_[r] : from;
      v_.room_name[r] = std::string_view(*names_).substr(from, to - from);
      from = to;
    }
    // Handed over last, once no entry of room_name points into the earlier text any more. Moving
    // the pointer leaves the characters where they are, so the new views stay good.
    v_.room_names_text = std::move(names_);
  }

  // noun_key's change, made in place.
  static void raise_ends(std::string& key) {
    auto raise = [](char& c) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    };
    // An empty string has no front or back to touch. In a word of one letter both are the same
    // character, and the second call finds it already raised and leaves it.
    if (!key.empty()) {
      raise(key.front());
      raise(key.back());
    }
  }

 private:
  // Room for names of this length on average: longer ones grow the text.
  static constexpr std::size_t most_room_names = 32;

  GameState& s_;
  Vocabulary& v_;
  std::shared_ptr<std::string> names_;
  Table<std::size_t, max_rooms> name_ends_;
};

// Offers the calls WordFileReader makes on its Tables parameter, with the same names as in
// VocabularyTables; there is no common base class, so a call added to the reader must be added to
// both. Items are numbered from 1 here too, and each method takes off the 1 for the vectors.
class WordFileTables {
 public:
  explicit WordFileTables(WordFile& f) : f_(f) {}

  // The rows must exist before verb_word() hands out references to them; the vector is not resized
  // again while they are in use.
  void verbs(int n) { f_.verbs.resize(at(n)); }
  std::string& verb_word(int i) { return f_.verbs[at(i - 1)].word; }
  void verb_number(int i, int n) { f_.verbs[at(i - 1)].number = n; }
  void verbs_done() {}

  void nouns(int n) { f_.nouns.resize(at(n)); }
  std::string& noun_word(int i) { return f_.nouns[at(i - 1)].word; }
  void noun_object(int i, int o) { f_.nouns[at(i - 1)].number = o; }
  void nouns_done() {}

  void objects(int n) { f_.objects.resize(at(n)); }
  std::string& object_name(int i) { return f_.objects[at(i - 1)].name; }
  std::string& object_heading(int i) { return f_.objects[at(i - 1)].heading; }
  void object_column(int i, int c, int value) { f_.objects[at(i - 1)].columns[at(c - 1)] = value; }

  void rooms(int n) { f_.room_names.resize(at(n)); }
  void stored_room_name(int r, std::string_view stored) {
    f_.room_names[at(r - 1)] = unscramble_word(stored);
  }
  void rooms_done() {}

 private:
  static std::size_t at(int i) { return static_cast<std::size_t>(i); }
  WordFile& f_;
};

// Reads the items in file order into `to`, checking each as it comes.
template <typename Tables>
class WordFileReader {
 public:
  WordFileReader(std::string_view text, const std::string& file_name, Tables& to)
      : in_(text, file_name), to_(to) {}

  // The nouns' object numbers are checked after everything else is read, so a fault in a later
  // object or room is reported ahead of a bad number in the noun list.
  void read() {
    read_verbs();
    read_nouns();
    read_objects();
    read_rooms();
    check_noun_objects();
  }

 private:
  void read_verbs() {
    // count() refuses a number below 0 or above the limit before the tables see it, which keeps
    // every row index of the loop inside them.
    const int n = in_.count("the verb word count", max_verb_words);
    to_.verbs(n);
    for (int i = 1; i <= n; ++i) {
      // Kept under a name because ItemLabel holds only its address, and because the labels and
      // messages below all build on it.
      const auto which = [i] { return "verb word " + std::to_string(i); };
      const std::string& word = read_word(which, to_.verb_word(i));
      const int number = in_.number([&] { return "the verb number of " + which(); });
      if (number < 1 || number > max_verb_number) {
        in_.fail("the verb number of " + which() + " " + show_raw(word),
                 std::to_string(number) + " is outside 1.." + std::to_string(max_verb_number));
      }
      to_.verb_number(i, number);
    }
    to_.verbs_done();
  }

  // The word goes straight into its own row, and the reference returned is that row, so a later
  // message can show the word without a copy. An empty word is refused only after it has been
  // stored.
  template <typename Which>
  const std::string& read_word(const Which& which, std::string& word) {
    in_.string_into(which, word);
    if (word.empty()) in_.fail(which(), "the word is empty");
    return word;
  }

  // Each noun's object number is checked once the object count is read,
  // and reported where it stands.
  void read_nouns() {
    noun_count_ = in_.count("the noun word count", max_noun_words);
    to_.nouns(noun_count_);
    for (int i = 1; i <= noun_count_; ++i) {
      const auto which = [i] { return "noun word " + std::to_string(i); };
      read_word(which, to_.noun_word(i));
      const int object = in_.number([&] { return "the object number of " + which(); });
      // The place is that of the last item started, so it must be taken before anything more is
      // read.
      noun_objects_[i] = {object, in_.place()};
      to_.noun_object(i, object);
    }
    to_.nouns_done();
  }

  void read_objects() {
    object_count_ = in_.count("the object count", max_objects);
    to_.objects(object_count_);
    for (int i = 1; i <= object_count_; ++i) {
      const auto which = [i] { return "object " + std::to_string(i); };
      std::string& name = to_.object_name(i);
      in_.string_into([&] { return "the name of " + which(); }, name);
      // The name is written into every saved game between double quotes,
      // one to a line.
      if (holds_any(name, "\"\r\n")) {
        in_.fail("the name of " + which(),
                 "an object name may not hold a double quote or a line break");
      }
      in_.string_into([&] { return "the heading of " + which(); }, to_.object_heading(i));
      for (int c = 1; c <= object_columns; ++c) {
        // Columns count from 1 and their names from 0, so column 2 is reported as "location",
        // found at 1. The label lives until the whole statement ends, long enough for the read
        // that refers to it.
        to_.object_column(i, c, in_.number([&] {
          return "column " + std::to_string(c) + " (" + object_column_names[c - 1] + ") of " +
                 which();
        }));
      }
    }
  }

  void read_rooms() {
    const int n = in_.count("the room count", max_rooms);
    to_.rooms(n);
    for (int r = 1; r <= n; ++r) {
      // The name is passed on still scrambled, as a view into the file's text, and the tables
      // unscramble it where they keep it. Unlike a word, a room name may be empty.
      to_.stored_room_name(r, in_.stored([r] { return "the name of room " + std::to_string(r); }));
    }
    to_.rooms_done();
  }

  void check_noun_objects() {
    for (int i = 1; i <= noun_count_; ++i) {
      const int o = noun_objects_[i].object;
      // With 60 objects a noun may name 1 to 60, while 0 and 61 are faults. With no objects at
      // all, every noun is a fault.
      if (o < 1 || o > object_count_) {
        // By now the reader stands at the last item of the rooms, so the place kept with the noun
        // is reported and not the current one.
        in_.fail_at(noun_objects_[i].item,
                    "the object number of noun word " + std::to_string(i) + " " +
                        show_raw(to_.noun_word(i)),
                    "object " + std::to_string(o) + " is outside 1.." +
                        std::to_string(object_count_) + " (the file's object count)");
      }
    }
  }

  struct NounObject {
    int object = 0;
    ScrambledItemReader::Place item;
  };

  ScrambledItemReader in_;
  Tables& to_;
  int noun_count_ = 0;
  int object_count_ = 0;
  Table<NounObject, max_noun_words> noun_objects_;
};

// The reader keeps a view of the text and a reference to the file name, so both must last until
// read() returns.
template <typename Tables>
void read_items(std::string_view text, const std::string& file_name, Tables& to) {
  WordFileReader<Tables>(text, file_name, to).read();
}

}  // namespace

WordFile parse_word_file(std::string_view text, const std::string& file_name) {
  WordFile f;
  WordFileTables tables(f);
  read_items(text, file_name, tables);
  return f;
}

WordFile read_word_file(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  return parse_word_file(read_whole_file(path, name, largest_word_file), name);
}

void read_word_file_into(const std::filesystem::path& path, GameState& s) {
  const std::string name = path.filename().string();
  const WholeFile::Bytes text = read_file_bytes(path, name, largest_word_file);
  VocabularyTables tables(s);
  // The tables unscramble into strings of their own and keep no view of `text`, which is freed on
  // return.
  read_items({text.data.get(), text.size}, name, tables);
}

// Each section opens with its count, taken from the vector's size, so the reader knows how many
// groups follow. Only what the writer itself refuses is checked here: a noun naming an object that
// does not exist is written as it stands, and fails when the text is parsed.
std::string format_word_file(const WordFile& f) {
  ScrambledItemWriter out(word_file_name);
  out.number(static_cast<int>(f.verbs.size()));
  out.end_line();
  for (const auto& w : f.verbs) {
    out.string(w.word, "the verb word");
    out.number(w.number);
    out.end_line();
  }
  out.number(static_cast<int>(f.nouns.size()));
  out.end_line();
  for (const auto& w : f.nouns) {
    out.string(w.word, "the noun word");
    out.number(w.number);
    out.end_line();
  }
  out.number(static_cast<int>(f.objects.size()));
  out.end_line();
  for (const auto& o : f.objects) {
    out.string(o.name, "the object name");
    out.string(o.heading, "the object heading");
    for (int v : o.columns) out.number(v);
    out.end_line();
  }
  out.number(static_cast<int>(f.room_names.size()));
  out.end_line();
  for (const auto& name : f.room_names) {
    out.string(name, "the room name");
    out.end_line();
  }
  // text() may only be called on a writer being given up, as it moves the finished string out.
  return std::move(out).text();
}

// Uses the same change as the noun table's keys, so a key made here for a word equals the one
// stored for it.
std::string noun_key(const std::string& word) {
  std::string key = word;
  VocabularyTables::raise_ends(key);
  return key;
}

// Makes the same calls in the same order as the reader but without its checks, so the contents
// must already fit the tables, as those from parse_word_file do.
void apply_word_file(const WordFile& f, GameState& s) {
  VocabularyTables to(s);
  to.verbs(static_cast<int>(f.verbs.size()));
  for (int i = 1; i <= static_cast<int>(f.verbs.size()); ++i) {
    const WordFile::Word& w = f.verbs[static_cast<std::size_t>(i - 1)];
    to.verb_word(i) = w.word;
    to.verb_number(i, w.number);
  }
  to.verbs_done();
  to.nouns(static_cast<int>(f.nouns.size()));
  for (int i = 1; i <= static_cast<int>(f.nouns.size()); ++i) {
    const WordFile::Word& w = f.nouns[static_cast<std::size_t>(i - 1)];
    to.noun_word(i) = w.word;
    to.noun_object(i, w.number);
  }
  to.nouns_done();
  to.objects(static_cast<int>(f.objects.size()));
  for (int i = 1; i <= static_cast<int>(f.objects.size()); ++i) {
    const WordFile::Object& o = f.objects[static_cast<std::size_t>(i - 1)];
    to.object_name(i) = o.name;
    to.object_heading(i) = o.heading;
    for (int c = 1; c <= object_columns; ++c)
      to.object_column(i, c, o.columns[static_cast<std::size_t>(c - 1)]);
  }
  // The names are already plain here, so they are added as they are, with no unscrambling step.
  to.rooms(static_cast<int>(f.room_names.size()));
  for (int r = 1; r <= static_cast<int>(f.room_names.size()); ++r)
    to.add_room_name(r, f.room_names[static_cast<std::size_t>(r - 1)]);
  to.rooms_done();
}

}  // namespace qv
