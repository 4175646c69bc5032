#include "data/word_file.h"

#include "data/data_error.h"
#include "data/scrambled_items.h"
#include "data/whole_file.h"

namespace qv {

namespace {

bool holds_any(const std::string& s, std::string_view chars) {
  return s.find_first_of(chars) != std::string::npos;
}

void read_verbs(ScrambledItemReader& in, WordFile& f) {
  const int n = in.count("the verb word count", max_verb_words);
  f.verbs.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const auto which = [i] { return "verb word " + std::to_string(i); };
    WordFile::Word w;
    w.word = in.string(which);
    if (w.word.empty()) in.fail(which(), "the word is empty");
    w.number = in.number([&] { return "the verb number of " + which(); });
    if (w.number < 1 || w.number > max_verb_number) {
      in.fail("the verb number of " + which() + " " + show_raw(w.word),
              std::to_string(w.number) + " is outside 1.." + std::to_string(max_verb_number));
    }
    f.verbs.push_back(std::move(w));
  }
}

// Returns the item number of each noun's object number, so a noun naming
// an object beyond the object count (read later) can be reported where it
// stands.
std::vector<ScrambledItemReader::Place> read_nouns(ScrambledItemReader& in, WordFile& f) {
  std::vector<ScrambledItemReader::Place> object_items;
  const int n = in.count("the noun word count", max_noun_words);
  f.nouns.reserve(static_cast<std::size_t>(n));
  object_items.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const auto which = [i] { return "noun word " + std::to_string(i); };
    WordFile::Word w;
    w.word = in.string(which);
    if (w.word.empty()) in.fail(which(), "the word is empty");
    w.number = in.number([&] { return "the object number of " + which(); });
    object_items.push_back(in.place());
    f.nouns.push_back(std::move(w));
  }
  return object_items;
}

void read_objects(ScrambledItemReader& in, WordFile& f) {
  const int n = in.count("the object count", max_objects);
  f.objects.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const auto which = [i] { return "object " + std::to_string(i); };
    WordFile::Object o;
    o.name = in.string([&] { return "the name of " + which(); });
    // The name is written into every saved game between double quotes, one
    // to a line.
    if (holds_any(o.name, "\"\r\n")) {
      in.fail("the name of " + which(),
              "an object name may not hold a double quote or a line break");
    }
    o.heading = in.string([&] { return "the heading of " + which(); });
    for (int c = 1; c <= object_columns; ++c) {
      o.columns[static_cast<std::size_t>(c - 1)] = in.number([&] {
        return "column " + std::to_string(c) + " (" + object_column_names[c - 1] + ") of " +
               which();
      });
    }
    f.objects.push_back(std::move(o));
  }
}

void read_rooms(ScrambledItemReader& in, WordFile& f) {
  const int n = in.count("the room count", max_rooms);
  f.room_names.reserve(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) {
    f.room_names.push_back(in.string([r] { return "the name of room " + std::to_string(r); }));
  }
}

void check_noun_objects(const ScrambledItemReader& in, const WordFile& f,
                        const std::vector<ScrambledItemReader::Place>& object_items) {
  const int objects = static_cast<int>(f.objects.size());
  for (std::size_t i = 0; i < f.nouns.size(); ++i) {
    const int o = f.nouns[i].number;
    if (o < 1 || o > objects) {
      in.fail_at(object_items[i],
                 "the object number of noun word " + std::to_string(i + 1) + " " +
                     show_raw(f.nouns[i].word),
                 "object " + std::to_string(o) + " is outside 1.." + std::to_string(objects) +
                     " (the file's object count)");
    }
  }
}

}  // namespace

WordFile parse_word_file(std::string_view text, const std::string& file_name) {
  ScrambledItemReader in(text, file_name);
  WordFile f;
  read_verbs(in, f);
  const auto object_items = read_nouns(in, f);
  read_objects(in, f);
  read_rooms(in, f);
  check_noun_objects(in, f, object_items);
  return f;
}

WordFile read_word_file(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  return parse_word_file(read_whole_file(path, name, largest_word_file), name);
}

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
  return std::move(out).text();
}

std::string noun_key(const std::string& word) {
  std::string key = word;
  auto raise = [](char& c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  };
  if (!key.empty()) {
    raise(key.front());
    raise(key.back());
  }
  return key;
}

void apply_word_file(WordFile f, GameState& s) {
  Vocabulary& v = s.vocab;

  v.verb_word.fill({});
  v.verb_word_number.fill(0);
  v.verb_dictionary.clear();
  v.verb_word_count = static_cast<num>(f.verbs.size());
  for (int i = 1; i <= v.verb_word_count; ++i) {
    auto& w = f.verbs[static_cast<std::size_t>(i - 1)];
    v.verb_dictionary += w.word;
    v.verb_word[i] = std::move(w.word);
    v.verb_word_number[i] = static_cast<num>(w.number);
  }

  v.noun_word.fill({});
  v.noun_object.fill(0);
  v.noun_key.fill({});
  v.noun_count = static_cast<num>(f.nouns.size());
  for (int i = 1; i <= v.noun_count; ++i) {
    auto& w = f.nouns[static_cast<std::size_t>(i - 1)];
    v.noun_key[i] = noun_key(w.word);
    v.noun_word[i] = std::move(w.word);
    v.noun_object[i] = static_cast<num>(w.number);
  }

  v.object_count = static_cast<num>(f.objects.size());
  for (int i = 1; i <= v.object_count; ++i) {
    auto& o = f.objects[static_cast<std::size_t>(i - 1)];
    v.object_name[i] = std::move(o.name);
    v.object_heading[i] = std::move(o.heading);
    for (int c = 1; c <= object_columns; ++c) {
      s.obj(i, c) = static_cast<num>(o.columns[static_cast<std::size_t>(c - 1)]);
    }
  }

  v.room_name.fill({});
  v.room_count = static_cast<num>(f.room_names.size());
  for (int r = 1; r <= v.room_count; ++r)
    v.room_name[r] = std::move(f.room_names[static_cast<std::size_t>(r - 1)]);
}

}  // namespace qv
