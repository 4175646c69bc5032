/*
 * Turns a world source into the game's data files and installs them in a folder. compile_world
 * builds every record in memory, and write_world_files encodes them and writes them to a
 * ScratchFolder first. There make_story_file makes the restart file from them, and only then is
 * the whole set put into the target folder. Failures are thrown as runtime_error, and those about
 * data files name the target folder, not the scratch one.
 */
#include "world/world_files.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "data/detail_file.h"
#include "data/record_files.h"
#include "data/safe_write.h"
#include "data/save_file.h"
#include "state/ambient_objects.h"
#include "world/story_file.h"

namespace qv::world {

namespace {

// The details copy what they are given: views of the source's strings.
std::vector<std::string_view> views(const std::vector<std::string>& strings) {
  return {strings.begin(), strings.end()};
}

// Takes one record's worth of lines starting at `first`. Each is padded with blanks or cut to
// exactly line_width, and lines past the end of the text come out blank, so a record always has
// its full size.
RecordLines record_lines_of(const std::vector<std::string>& lines, std::size_t first) {
  RecordLines out;
  for (int k = 1; k <= record_lines; ++k) {
    const std::size_t i = first + static_cast<std::size_t>(k - 1);
    std::string line = i < lines.size() ? lines[i] : "";
    line.resize(line_width, ' ');
    out[k] = std::move(line);
  }
  return out;
}

WordFile::Object object_entry(const ObjectSource* o) {
  WordFile::Object entry;
  if (!o) {
    // A number with no object still needs an entry, and this one lies nowhere in the game. The col
    // constants count from 1 and the array from 0, hence the - 1.
    entry.columns[col::location - 1] = loc::out_of_play;
    return entry;
  }
  entry.name = o->name;
  entry.heading = o->heading;
  entry.columns = o->columns;
  return entry;
}

RoomRecord room_record(const RoomSource* r, int number) {
  RoomRecord rec;
  // A room lands in itself unless its source names another landing place.
  rec.landing_location = static_cast<num>(number);
  if (!r) {
    rec.lines = record_lines_of({}, 0);
    return rec;
  }
  rec.lines = record_lines_of(r->description.lines, 0);
  for (const WaySource& e : r->exits) rec.exits[e.direction] = static_cast<num>(e.to);
  if (r->landing) rec.landing_location = static_cast<num>(*r->landing);
  // A door and a passage fill the same two fields, and a door wins if both are given.
  const auto& door_fields = r->door ? r->door : r->passage;
  if (door_fields) {
    rec.door_direction = static_cast<num>(door_fields->direction);
    rec.door_destination = static_cast<num>(door_fields->to);
  }
  // The only mark that tells a door from a passage, since both set the direction and destination
  // above.
  rec.has_door = r->door ? 1 : 0;
  rec.dark = r->dark ? 1 : 0;
  rec.high = r->high ? 1 : 0;
  for (const auto& [o, pos] : r->ambient) {
    for (const AmbientObject& a : ambient_objects) {
      // The table pairs each ambient object with a pointer to its flag in RoomRecord, so an object
      // not in the table sets nothing.
      if (a.object == o) rec.*a.flag = 1;
    }
  }
  rec.extra_text = static_cast<num>(r->extra_text);
  return rec;
}

TextRecord text_record(const WorldIndex& index, int number) {
  TextRecord rec;
  const auto it = index.text_records.find(number);
  if (it == index.text_records.end()) {
    rec.lines = record_lines_of({}, 0);
    return rec;
  }
  const TextRecordRef& ref = it->second;
  rec.lines =
      record_lines_of(ref.text->text.lines, static_cast<std::size_t>(ref.part * record_lines));
  // A long text's alternate belongs to its first record.
  if (ref.part == 0) rec.alternate = static_cast<num>(ref.text->alternate);
  return rec;
}

}  // namespace

CompiledWorld compile_world(const WorldSource& world, const WorldIndex& index) {
  CompiledWorld out;
  for (const WordSource& w : world.verbs) out.words.verbs.push_back({w.word, w.number});
  for (const WordSource& w : world.nouns) out.words.nouns.push_back({w.word, w.number});
  // Counts through the numbers rather than the index entries, because an entry's place in the
  // vector stands for its number. Skipping a gap would shift everything after it; rooms and texts
  // below follow the same rule.
  for (int o = 1; o <= index.object_count(); ++o)
    out.words.objects.push_back(object_entry(index.object(o)));
  for (int r = 1; r <= index.room_count(); ++r) {
    const RoomSource* room = index.room(r);
    out.words.room_names.push_back(room ? room->name : "");
    out.rooms.push_back(room_record(room, r));
  }
  for (int t = 1; t <= index.text_count(); ++t) out.texts.push_back(text_record(index, t));
  // Details are set by number, so gaps need no filler here.
  for (const auto& [number, o] : index.objects) {
    if (number > max_objects) continue;
    out.details.set_description(number, views(o->description.lines));
    out.details.set_reading(number, views(o->reads.lines));
  }
  for (const auto& [number, room] : index.rooms) {
    if (number <= max_rooms) {
      out.details.set_sounds(number, views(room->listen.lines));
      out.details.set_smells(number, views(room->smell.lines));
    }
    for (const ScenerySource& e : room->scenery)
      out.details.add_scenery(number, views(e.words), views(e.description.lines), e.refusal);
  }
  return out;
}

namespace {

// A folder of its own under the system's temporary folder, removed with
// everything in it when it goes.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorvane-world-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so the string must be writable and holds
    // the folder's path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error(pattern + ": cannot make a scratch folder: " + std::strerror(errno));
    }
    path_ = pattern;
  }
  ~ScratchFolder() {
    // A destructor must not throw, so a failed removal is ignored and the folder stays behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // Two copies would both remove the same folder, the first while the other still used it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<FileContents> in_folder(std::vector<FileContents> files,
                                    const std::filesystem::path& dir) {
  // Works on its own copy of the list, so the caller's names stay bare and can be aimed at the
  // scratch folder first and the real one later.
  for (FileContents& f : files) f.target = dir / f.target.filename();
  return files;
}

// Messages name the file as it is meant to be in `shown`, wherever it was
// being written.
void write_all_or_none(const std::vector<FileContents>& files, const std::filesystem::path& shown) {
  const FilesReport written = replace_files(files);
  if (!written.report.ok()) {
    throw std::runtime_error((shown / written.failed_file.filename()).string() +
                             ": cannot write the file: " + written.report.detail);
  }
}

}  // namespace

void write_world_files(const CompiledWorld& world, const std::filesystem::path& dir,
                       std::uint32_t seed) {
  // A folder that already exists is not an error here.
  std::error_code fault;
  std::filesystem::create_directories(dir, fault);
  if (fault)
    throw std::runtime_error(dir.string() + ": cannot create the folder: " + fault.message());

  std::string rooms;
  for (const RoomRecord& r : world.rooms) rooms += encode_room_record(r);
  std::string texts;
  for (const TextRecord& t : world.texts) texts += encode_text_record(t);
  std::vector<FileContents> files{{word_file_name, format_word_file(world.words)},
                                  {room_file_name, std::move(rooms)},
                                  {text_file_name, std::move(texts)}};
  if (!world.details.empty())
    files.push_back({detail_file_name, format_detail_file(world.details)});

  // story.beg comes from running the game on the new data files, which
  // must not take the place of the old ones before it has been made.
  const ScratchFolder scratch;
  // From here on a throw also clears the scratch folder, and up to the second write the files in
  // `dir` are untouched.
  write_all_or_none(in_folder(files, scratch.path()), dir);
  const StoryFile story = make_story_file(scratch.path(), seed);
  if (!story.fault.empty()) {
    throw std::runtime_error((dir / restart_file_name).string() + ": " + story.fault);
  }
  // Added to the same list so that the restart file is replaced together with the data files it
  // was made from.
  files.push_back({restart_file_name, story.text});
  write_all_or_none(in_folder(std::move(files), dir), dir);
  // Details left from an earlier build would still be read by the game.
  if (world.details.empty()) {
    // Runs after the new files are in place, so a failed write leaves the old details alone.
    // Removing a file that does not exist sets no error.
    std::error_code fault;
    std::filesystem::remove(dir / detail_file_name, fault);
    if (fault) {
      throw std::runtime_error((dir / detail_file_name).string() +
                               ": cannot remove the old file: " + fault.message());
    }
  }
}

}  // namespace qv::world
