/*
 * Turns a folder of YAML files into one WorldSource, noting faults with their positions and
 * carrying on with what can still be read. read_world_source lists and sorts the files and parses
 * them all; only when every one has parsed does it hand them, one at a time, to a FileReader that
 * appends to the shared world. Inside a file, control goes from section to list to entry to field.
 * MapFields gives out fields by name, and its finish must be called last, since it reports
 * whatever was not taken. Values are checked here for kind and range only; whether a number names
 * a room, object or text that exists is left to the checks that run on the finished world.
 */
#include "world/source_reader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>

#include "data/data_error.h"
#include "data/whole_file.h"
#include "data/word_file.h"
#include "world/parse_errors.h"
#include "world/yaml_documents.h"
#include "world/yaml_fields.h"

namespace qv::world {

namespace {

// Far more than any world the data files can hold (Text.Dat at its
// largest is under 20 MB), and small enough for the parser's tree of it.
constexpr std::size_t max_source_bytes = 32u << 20;

// The limits of num, widened to long because read_int takes its bounds as long. Fields with no
// tighter range of their own use them, so a number too large for num is reported as out of range.
constexpr long max_num = std::numeric_limits<num>::max();
constexpr long min_num = std::numeric_limits<num>::min();

// The names did_you_mean picks from when a section is unknown. They must match the keys compared
// in FileReader::read: a section added there but not here works, yet a misspelling of it gets no
// suggestion.
const std::vector<std::string> section_names = {"verbs", "nouns", "objects", "rooms",
                                                "texts", "seed",  "complete"};

// Columns that read_object reads with read_flag; the other columns hold numbers and go through
// read_int.
bool is_flag_column(int c) {
  return c == col::listed || c == col::container || c == col::portable || c == col::surface;
}

// Reads one parsed file into the world. It keeps references only, so the file, the world and the
// diagnostics must outlive it. Since each reader appends to the same world, entries of several
// files end up in the same lists, in the order the files are read.
class FileReader {
 public:
  FileReader(const SourceFile& file, WorldSource& world, Diagnostics& diags)
      : file_(file), world_(world), diags_(diags) {}

  // Takes the sections in the order they stand in the file. An empty root is accepted without a
  // message, and a fault in one section does not keep the next from being read.
  void read(const YAML::Node& root) {
    if (root.IsNull()) return;
    if (!root.IsMap()) {
      diags_.error(file_.pos(root),
                   "a world file is a map of sections (verbs, nouns, objects, "
                   "rooms, texts, seed, complete)");
      return;
    }
    for (const auto& section : root) {
      // A key that is itself a list or a map has no text; it becomes the empty name, matches no
      // section and is reported as unknown below.
      const std::string key = section.first.IsScalar() ? section.first.Scalar() : "";
      const SourcePos pos = file_.pos(section.first);
      const YAML::Node& value = section.second;
      if (key == "verbs") {
        read_words(value, "verb", world_.verbs, 1, max_verb_number);
      } else if (key == "nouns") {
        // The number after a noun is an object number, bounded here only by num. That the object
        // exists can be asked only once all files are read, as it may be defined in a later one.
        read_words(value, "noun", world_.nouns, 1, max_num);
      } else if (key == "objects") {
        read_list(value, "objects", [&](const YAML::Node& n) {
          read_entry(n, "object", max_num, world_.objects, &FileReader::read_object);
        });
      } else if (key == "rooms") {
        read_list(value, "rooms", [&](const YAML::Node& n) {
          read_entry(n, "room", max_num, world_.rooms, &FileReader::read_room);
        });
      } else if (key == "texts") {
        read_list(value, "texts", [&](const YAML::Node& n) {
          read_entry(n, "text", max_text_number, world_.texts, &FileReader::read_text);
        });
      } else if (key == "seed") {
        // The setting is marked as seen before its value is read, so a seed with a bad value still
        // counts as the first one and a second seed is reported as a repeat. The same holds for
        // complete.
        if (setting_once(key, pos, world_.seed_pos)) {
          if (auto v = read_seed(value)) world_.seed = *v;
        }
      } else if (key == "complete") {
        if (setting_once(key, pos, world_.complete_pos)) {
          if (auto v = read_bool(value, file_, diags_, "complete")) world_.complete = *v;
        }
      } else {
        const std::string guess = did_you_mean(key, section_names);
        diags_.error(pos, "unknown section " + quote(key) +
                              (guess.empty() ? " (a world file holds verbs, nouns, objects, "
                                               "rooms, texts, seed and complete)"
                                             : guess));
      }
    }
  }

 private:
  bool setting_once(const std::string& key, const SourcePos& pos, SourcePos& seen) {
    if (seen.line > 0) {
      diags_.error(pos, key + " is set twice (first at " + seen.file + ":" +
                            std::to_string(seen.line) + ")");
      return false;
    }
    seen = pos;
    return true;
  }

  std::optional<std::uint32_t> read_seed(const YAML::Node& node) {
    long v = 0;
    const std::string s = node.IsScalar() ? node.Scalar() : "";
    std::istringstream in(s);
    // The eof test refuses text left over after the number: "12.5" reads as 12 and stops at the
    // point, so it is an error and not a seed of 12. A list or map was turned into the empty
    // string above and fails at the extraction.
    if (!(in >> v) || !in.eof() || v < 0 || v > 4294967295L) {
      diags_.error(file_.pos(node), "seed must be a whole number from 0 to 4294967295");
      return std::nullopt;
    }
    return static_cast<std::uint32_t>(v);
  }

  // Walks a section made of maps. A section with nothing under it is null and counts as an empty
  // list. An entry that is no map is reported and skipped, so `each` may rely on getting a map,
  // which the lookup of "number" in label needs.
  template <typename F>
  void read_list(const YAML::Node& node, const std::string& section, F each) {
    if (node.IsNull()) return;
    if (!node.IsSequence()) {
      diags_.error(file_.pos(node), section + " must be a list (each entry starting with \"- \")");
      return;
    }
    for (const auto& entry : node) {
      if (!entry.IsMap()) {
        diags_.error(file_.pos(entry), "each entry of " + section + " is a map of fields");
        continue;
      }
      each(entry);
    }
  }

  // Reads verbs or nouns, where each entry is a map of exactly one pair, as in "- lamp: 1": the
  // key is the word and the value its number. An entry with a bad number is reported and left out,
  // and the rest are still read.
  void read_words(const YAML::Node& node, const std::string& kind, std::vector<WordSource>& into,
                  long min, long max) {
    if (node.IsNull()) return;
    if (!node.IsSequence()) {
      diags_.error(file_.pos(node), kind + "s must be a list of entries like \"- word: number\"");
      return;
    }
    for (const auto& entry : node) {
      // Two pairs in one entry usually mean a missing "- " before the second; taking just the
      // first would lose a word silently.
      if (!entry.IsMap() || entry.size() != 1) {
        diags_.error(file_.pos(entry), "each " + kind +
                                           " entry is one word and its number, as in " +
                                           (kind == "verb" ? "\"- take: 1\"" : "\"- lamp: 1\""));
        continue;
      }
      const auto item = *entry.begin();
      WordSource w;
      w.pos = file_.pos(item.first);
      w.word = item.first.IsScalar() ? item.first.Scalar() : "";
      const std::string what = kind + " word " + quote(w.word);
      const auto n =
          read_int(item.second, file_, diags_,
                   kind == "verb" ? what + ": the verb number" : what + ": the object", min, max);
      if (!n) continue;
      w.number = *n;
      into.push_back(std::move(w));
    }
  }

  // Gives nothing both when the number is missing and when it is out of range, having reported
  // either. Numbers start at 1, which leaves 0 free to mean "none" in fields that refer to a text.
  std::optional<int> read_number(MapFields& fields, const YAML::Node& entry,
                                 const std::string& kind, long max) {
    const auto node = fields.take("number");
    if (!node) {
      diags_.error(file_.pos(entry), "this " + kind + " has no number");
      return std::nullopt;
    }
    return read_int(*node, file_, diags_, kind + " number", 1, max);
  }

  // The name every room and object must have; without one, its position is
  // the entry's.
  void read_name(MapFields& fields, const SourcePos& entry_pos, const std::string& what,
                 std::string& name, SourcePos& name_pos) {
    name_pos = entry_pos;
    if (auto n = fields.take("name")) {
      // A node without a line of its own must not replace the entry's position, or the message
      // would point nowhere.
      if (const SourcePos at = file_.pos(*n); at.line > 0) name_pos = at;
      if (auto s = read_string(*n, file_, diags_, what + ": name")) name = *s;
    } else {
      diags_.error(entry_pos, what + " has no name");
    }
  }

  // A field holding a list, each item handed to `each`; anything else is
  // reported as `shape` says it should be.
  template <typename F>
  void read_items(const YAML::Node& node, const std::string& shape, F each) {
    // Unlike read_list, this refuses null as well: a field written with no value after it is
    // reported, and an empty list has to be written as [].
    if (!node.IsSequence()) {
      diags_.error(file_.pos(node), shape);
      return;
    }
    for (const auto& item : node) each(item);
  }

  // The part of an entry's name used in messages before its number is known.
  static std::string label(const std::string& kind, const YAML::Node& entry) {
    // The entry is const, so looking up a missing key yields an undefined node and adds nothing to
    // the tree. The number is used as written, unchecked, so a bad one still shows in the messages
    // and helps to find the entry.
    const YAML::Node n = entry["number"];
    if (n && n.IsScalar()) return kind + " " + n.Scalar();
    return kind;
  }

  // One numbered entry of a list: `read_fields` takes the fields that
  // follow its number, whatever is left over is reported, and the entry
  // joins `into` once its number is known.
  template <typename Entry>
  void read_entry(const YAML::Node& node, const std::string& kind, long max_number,
                  std::vector<Entry>& into,
                  void (FileReader::*read_fields)(MapFields&, const std::string&, Entry&)) {
    const std::string what = label(kind, node);
    MapFields fields(node, file_, diags_, what);
    Entry entry;
    // Set before read_fields runs, because the readers use the entry's position as the fallback
    // for names and text blocks that are not given.
    entry.pos = file_.pos(node);
    const auto number = read_number(fields, node, kind, max_number);
    (this->*read_fields)(fields, what, entry);
    // Must follow read_fields: a field counts as unknown when nothing has taken it by now, so
    // calling this earlier would report the valid ones.
    fields.finish();
    // Tested only here so that a missing or bad number does not hide faults in the entry's other
    // fields; all are told in one run.
    if (!number) return;
    entry.number = *number;
    into.push_back(std::move(entry));
  }

  // Only the name is required here. The other fields are optional, and one that cannot be read
  // leaves the value the object already had.
  void read_object(MapFields& fields, const std::string& what, ObjectSource& o) {
    read_name(fields, o.pos, what, o.name, o.name_pos);
    // Later checks report against these positions even when the fields are absent, so they start
    // at the entry itself.
    o.description.pos = o.reads.pos = o.pos;
    if (auto n = fields.take("description")) {
      if (auto b = read_text_block(*n, file_, diags_, what + ": description")) o.description = *b;
    }
    if (auto n = fields.take("reads")) {
      if (auto b = read_text_block(*n, file_, diags_, what + ": reads")) o.reads = *b;
    }
    o.heading_pos = o.pos;
    if (auto n = fields.take("heading")) {
      o.heading_pos = file_.pos(*n);
      if (auto s = read_string(*n, file_, diags_, what + ": heading")) o.heading = *s;
    }
    // Columns are numbered from 1 but stored from 0, so column c sits at index c - 1 in the names,
    // the values and the positions alike. A position is stored only along with a value that was
    // read; that is how check_location can tell a location not given from one given as 0.
    for (int c = 1; c <= object_columns; ++c) {
      auto n = fields.take(object_column_names[c - 1]);
      if (!n) continue;
      const std::string field = what + ": " + object_column_names[c - 1];
      const auto v = is_flag_column(c) ? read_flag(*n, file_, diags_, field)
                                       : read_int(*n, file_, diags_, field, min_num, max_num);
      if (!v) continue;
      o.columns[static_cast<std::size_t>(c - 1)] = *v;
      o.column_pos[static_cast<std::size_t>(c - 1)] = file_.pos(*n);
    }
  }

  // Reads a door or a passage, which is all or nothing: with a direction but no usable room, or
  // the reverse, the result is empty and the room is treated as having none. Both halves are
  // looked at before giving up, so {direction: e} and a bad to: are told together with any unknown
  // field.
  std::optional<WaySource> read_way(const YAML::Node& node, const std::string& what) {
    if (!node.IsMap()) {
      diags_.error(file_.pos(node), what + " must be a map like {direction: e, to: 4}");
      return std::nullopt;
    }
    MapFields fields(node, file_, diags_, what);
    WaySource way;
    way.pos = file_.pos(node);
    bool ok = true;
    if (auto d = fields.take("direction")) {
      if (auto v = read_direction(*d, file_, diags_, what + ": direction")) {
        way.direction = *v;
      } else {
        ok = false;
      }
    } else {
      diags_.error(way.pos, what + " has no direction");
      ok = false;
    }
    if (auto t = fields.take("to")) {
      if (auto v = read_int(*t, file_, diags_, what + ": to", min_num, max_num)) {
        way.to = *v;
      } else {
        ok = false;
      }
    } else {
      diags_.error(way.pos, what + " has no room to lead to (to:)");
      ok = false;
    }
    fields.finish();
    if (!ok) return std::nullopt;
    return way;
  }

  void read_exits(const YAML::Node& node, RoomSource& room, const std::string& what) {
    if (node.IsNull()) return;
    if (!node.IsMap()) {
      diags_.error(file_.pos(node), what + ": exits must be a map like {n: 3, e: 4}");
      return;
    }
    for (const auto& item : node) {
      const std::string name = item.first.IsScalar() ? item.first.Scalar() : "";
      const auto d = read_direction(item.first, file_, diags_, what + ": exit");
      if (!d) continue;
      // Compares the directions as read, not the keys as written, so two spellings of the same
      // direction clash too. The first exit stays and the repeat is dropped, which keeps at most
      // one exit for each direction.
      if (std::any_of(room.exits.begin(), room.exits.end(),
                      [&](const WaySource& e) { return e.direction == *d; })) {
        diags_.error(file_.pos(item.first), what + ": exit " + name + " is given twice");
        continue;
      }
      const auto to =
          read_int(item.second, file_, diags_, what + ": exit " + name, min_num, max_num);
      if (!to) continue;
      room.exits.push_back({*d, *to, file_.pos(item.second)});
    }
  }

  void read_room(MapFields& fields, const std::string& what, RoomSource& r) {
    read_name(fields, r.pos, what, r.name, r.name_pos);
    r.description.pos = r.pos;
    if (auto n = fields.take("description")) {
      if (auto b = read_text_block(*n, file_, diags_, what + ": description")) r.description = *b;
    }
    if (auto n = fields.take("exits")) read_exits(*n, r, what);
    if (auto n = fields.take("one_way")) {
      read_items(*n, what + ": one_way must be a list of directions, like [n, d]",
                 [&](const YAML::Node& d) {
                   // one_way and bent hold directions alone. They reuse WaySource for its
                   // direction and position, and the 0 only fills the unused destination.
                   if (auto v = read_direction(d, file_, diags_, what + ": one_way"))
                     r.one_way.push_back({*v, 0, file_.pos(d)});
                 });
    }
    if (auto n = fields.take("bent")) {
      read_items(*n, what + ": bent must be a list of directions, like [s]",
                 [&](const YAML::Node& d) {
                   if (auto v = read_direction(d, file_, diags_, what + ": bent"))
                     r.bent.push_back({*v, 0, file_.pos(d)});
                 });
    }
    if (auto n = fields.take("landing")) {
      r.landing_pos = file_.pos(*n);
      // A landing that cannot be read leaves the optional empty, the same as none given, so the
      // structure check does not report it a second time.
      r.landing = read_int(*n, file_, diags_, what + ": landing", min_num, max_num);
    }
    if (auto n = fields.take("door")) r.door = read_way(*n, what + ": door");
    if (auto n = fields.take("passage")) r.passage = read_way(*n, what + ": passage");
    // A flag that cannot be read counts as false once it has been reported.
    if (auto n = fields.take("dark"))
      r.dark = read_bool(*n, file_, diags_, what + ": dark").value_or(false);
    if (auto n = fields.take("high"))
      r.high = read_bool(*n, file_, diags_, what + ": high").value_or(false);
    if (auto n = fields.take("ambient")) {
      read_items(
          *n, what + ": ambient must be a list of object numbers, like [9, 39]",
          [&](const YAML::Node& o) {
            if (auto v = read_int(o, file_, diags_, what + ": ambient object", min_num, max_num))
              r.ambient.emplace_back(*v, file_.pos(o));
          });
    }
    if (auto n = fields.take("absent")) {
      const std::string shape = what + ": absent must be a list of words, like [lake, window]";
      read_items(*n, shape, [&](const YAML::Node& w) {
        if (w.IsScalar()) {
          r.absent.push_back(w.Scalar());
        } else {
          diags_.error(file_.pos(w), shape);
        }
      });
    }
    if (auto n = fields.take("scenery")) read_scenery(*n, r, what);
    read_sense(fields, "listen", what, r.listen, r.pos);
    read_sense(fields, "smell", what, r.smell, r.pos);
    if (auto n = fields.take("extra_text")) {
      r.extra_text_pos = file_.pos(*n);
      // 0 stands for no extra text, so it is accepted when written out, and it is also the result
      // when the value is bad.
      r.extra_text =
          read_int(*n, file_, diags_, what + ": extra_text", 0, max_text_number).value_or(0);
    }
  }

  // listen: or smell:, a block of prose like a description.
  void read_sense(MapFields& fields, const char* name, const std::string& what, TextBlock& block,
                  const SourcePos& pos) {
    // Set first so that a block that is absent or unreadable still carries the room's position.
    block.pos = pos;
    if (auto n = fields.take(name)) {
      if (auto b = read_text_block(*n, file_, diags_, what + ": " + name)) block = *b;
    }
  }

  // scenery: a map from its words ("portrait, painting") to its
  // description, or to a map of description and refusal.
  void read_scenery(const YAML::Node& node, RoomSource& room, const std::string& what) {
    // Each pair is one piece of scenery. The value is either the description itself, as in
    // {portrait: A stern lady in oils.}, or a map with description and refusal; the short form has
    // no refusal.
    if (!node.IsMap()) {
      diags_.error(file_.pos(node), what +
                                        ": scenery must be a map from words to a description, "
                                        "like {portrait: A stern lady in oils.}");
      return;
    }
    for (const auto& item : node) {
      ScenerySource e;
      e.pos = file_.pos(item.first);
      e.words = scenery_words(item.first.IsScalar() ? item.first.Scalar() : "");
      e.description.pos = e.pos;
      const std::string label = what + ": scenery " + quote(e.words.empty() ? "" : e.words[0]);
      if (item.second.IsMap()) {
        MapFields fields(item.second, file_, diags_, label);
        if (auto d = fields.take("description")) {
          if (auto b = read_text_block(*d, file_, diags_, label + ": description"))
            e.description = *b;
        }
        if (auto f = fields.take("refusal")) {
          e.refusal_pos = file_.pos(*f);
          e.refusal = read_string(*f, file_, diags_, label + ": refusal").value_or("");
        }
        fields.finish();
      } else if (auto b = read_text_block(item.second, file_, diags_, label)) {
        e.description = *b;
      }
      // Kept even when its description could not be read. The structure check then sees an entry
      // without lines and reports that as well.
      room.scenery.push_back(std::move(e));
    }
  }

  // "portrait, old painting" to its words, each trimmed.
  static std::vector<std::string> scenery_words(const std::string& key) {
    // Splits at commas and cuts blanks from both ends. "portrait, old painting" gives "portrait"
    // and " old painting"; in the second, first is 1 and last is 12, so 12 characters from index 1
    // are kept. A part of blanks alone, as in "a, ,b", is kept as an empty word so that
    // scenery_word_fault can report it.
    std::vector<std::string> words;
    std::istringstream in(key);
    std::string word;
    while (std::getline(in, word, ',')) {
      const auto first = word.find_first_not_of(' ');
      const auto last = word.find_last_not_of(' ');
      words.push_back(first == std::string::npos ? "" : word.substr(first, last - first + 1));
    }
    return words;
  }

  // A text may fill several records in a row: number 5 with records 3 takes 5, 6 and 7. A bad
  // count falls back to 1, and an alternate of 0 means none. The text itself is required, so that
  // an empty record is written on purpose and not by leaving the field out.
  void read_text(MapFields& fields, const std::string& what, TextSource& t) {
    if (auto n = fields.take("records")) {
      t.records = read_int(*n, file_, diags_, what + ": records", 1, max_text_number).value_or(1);
    }
    if (auto n = fields.take("alternate")) {
      t.alternate_pos = file_.pos(*n);
      t.alternate =
          read_int(*n, file_, diags_, what + ": alternate", 0, max_text_number).value_or(0);
    }
    t.text.pos = t.pos;
    if (auto n = fields.take("text")) {
      if (auto b = read_text_block(*n, file_, diags_, what + ": text")) t.text = *b;
    } else {
      diags_.error(t.pos, what + " has no text (write text: \"\" for an empty record)");
    }
  }

  const SourceFile& file_;
  WorldSource& world_;
  Diagnostics& diags_;
};

// Splits the file as the editor shows it, blank lines included, so that index n is line n + 1. The
// CR of a CR LF end is dropped to keep it out of quoted lines and messages.
std::vector<std::string> raw_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Why the documents of a source file are not the one document it must
// hold, or nothing. A file that reads as nothing at all (empty, only
// comments, or lines ended by CR alone, which read as one long comment)
// would otherwise add nothing to the world without a word.
std::string document_fault(const YamlDocuments& documents, const std::string& text) {
  if (documents.count > 1) {
    return "holds " + std::to_string(documents.count) +
           " YAML documents (\"---\" lines); a world file holds one";
  }
  if (documents.count == 1 && !documents.first.IsNull()) return {};
  // Looking at the first CR is enough to choose the message: at the very end of the text, or
  // followed by something other than LF, it is a line end on its own.
  const std::size_t cr = text.find('\r');
  if (cr != std::string::npos && (cr + 1 == text.size() || text[cr + 1] != '\n')) {
    return "reads as no YAML document: its lines end in CR alone (use LF or CR LF)";
  }
  return "reads as no YAML document (is it empty?)";
}

// ".yml", ".YAML": a YAML file the author meant to be read, which would
// otherwise be passed over in silence.
bool looks_like_yaml(std::string extension) {
  // The characters go through unsigned char because tolower is undefined for negative values,
  // which a plain char may hold for bytes above 0x7F.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".yml" || extension == ".yaml";
}

}  // namespace

WorldSource read_world_source(const std::filesystem::path& dir, Diagnostics& diags) {
  WorldSource world;
  world.dir = dir.string();
  world.origin = {dir.string(), 0};

  std::error_code fault;
  if (!std::filesystem::is_directory(dir, fault)) {
    diags.error(world.origin, "not a world folder (no such directory)");
    return world;
  }
  std::vector<std::filesystem::path> paths;
  std::vector<std::filesystem::path> misnamed;
  // Every .yaml name counts, whatever it is: a pipe or a link to nothing
  // is an error, not a file silently passed over.
  for (const auto& entry : std::filesystem::directory_iterator(dir, fault)) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".yaml") {
      paths.push_back(entry.path());
    } else if (looks_like_yaml(extension)) {
      misnamed.push_back(entry.path().filename());
    }
  }
  // When the folder cannot be opened, the iterator starts at its end and the loop above does not
  // run at all, so this test is what tells a failure from an empty folder.
  if (fault) {
    diags.error(world.origin, "cannot list the folder: " + fault.message());
    return world;
  }
  // A directory is listed in no particular order. Sorting makes the order of merged entries, and
  // which of two repeated settings is the first, the same on every run.
  std::sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) {
    return a.filename().string() < b.filename().string();
  });
  std::sort(misnamed.begin(), misnamed.end());
  for (const auto& name : misnamed) {
    diags.error({(dir / name).string(), 0},
                "not read: world files end in .yaml (rename it " + name.stem().string() + ".yaml)");
  }
  if (paths.empty()) diags.error(world.origin, "holds no .yaml files");

  // Every file is parsed before any is read: one that does not parse makes
  // the others' checks misleading, so then only the parse errors are told.
  std::vector<std::pair<SourceFile, YAML::Node>> parsed;
  for (const auto& path : paths) {
    SourceFile file;
    file.name = (dir / path.filename()).string();
    // Recorded before the file is opened, so a file that fails to read or parse is still in the
    // list.
    world.files.push_back(file.name);
    if (path.filename() == "world.yaml") world.origin = {file.name, 1};

    std::string text;
    try {
      text = read_whole_file(path, file.name, max_source_bytes);
    } catch (const DataError& e) {
      // The text of the error starts with the file name and two more characters, and the position
      // already names the file. With a name of 6 characters, the first 8 are cut.
      diags.error({file.name, 0}, std::string(e.what()).substr(e.file().size() + 2));
      world.unparsed = true;
      continue;
    }
    // Taken before parsing, because the handler for parse errors quotes the faulty line from here.
    file.lines = raw_lines(text);
    try {
      YamlDocuments documents = read_yaml_documents(text);
      if (const std::string wrong = document_fault(documents, text); !wrong.empty()) {
        diags.error({file.name, 0}, wrong);
        world.unparsed = true;
        continue;
      }
      parsed.emplace_back(std::move(file), std::move(documents.first));
    } catch (const YAML::Exception& e) {
      const auto at = static_cast<std::size_t>(e.mark.line);
      const bool known = e.mark.line >= 0 && at < file.lines.size();
      diags.error({file.name, e.mark.line + 1},
                  parse_error_message(e.msg, known ? file.lines[at] : std::string()));
      world.unparsed = true;
    }
  }
  // One failed file leaves all the sections empty, not just its own. Callers should look at
  // `unparsed` before taking a missing room or text for a fault of the world.
  if (!world.unparsed) {
    for (const auto& [file, root] : parsed) FileReader(file, world, diags).read(root);
  }
  if (world.origin.line == 0 && !world.files.empty()) world.origin = {world.files.front(), 1};
  return world;
}

}  // namespace qv::world
