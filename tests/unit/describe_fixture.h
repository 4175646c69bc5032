// A small world made in code for the description and start-up tests: rooms
// with generated names, texts and objects written straight into the three
// data files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/record_files.h"
#include "data/save_file.h"
#include "data/word_file.h"
#include "scratch_folder.h"
#include "state/catalogue.h"
#include "state/game_state.h"
#include "world/story_file.h"

namespace qv::describe_test {

inline RecordLines record_lines_of(const std::vector<std::string>& lines) {
  RecordLines out;
  for (int k = 1; k <= record_lines; ++k) {
    const std::string line = k <= static_cast<int>(lines.size()) ? lines[k - 1] : "";
    out[k] = line + std::string(line_width - line.size(), ' ');
  }
  return out;
}

class WorldBuilder {
 public:
  // Rooms 1..room_count named "Room r", without exits, landing in themselves.
  explicit WorldBuilder(int room_count) {
    for (int r = 1; r <= room_count; ++r) {
      words.room_names.push_back("Room " + std::to_string(r));
      RoomRecord record;
      record.lines = record_lines_of({});
      record.landing_location = static_cast<num>(r);
      rooms_[r] = record;
    }
    // The records the start-up always reads.
    for (int t = texts::intro_first; t <= texts::intro_last; ++t) text(t, {});
    text(texts::empty, {});
  }

  RoomRecord& room(int r) { return rooms_.at(r); }
  void describe(int r, const std::vector<std::string>& lines) {
    room(r).lines = record_lines_of(lines);
  }

  void text(int t, const std::vector<std::string>& lines, int alternate = 0) {
    TextRecord record;
    record.alternate = static_cast<num>(alternate);
    record.lines = record_lines_of(lines);
    texts_[t] = record;
  }

  // Object `number` (earlier numbers are filled with unlisted scenery out
  // of play).
  void object(int number, const std::string& name, int location, int listed = 1) {
    while (static_cast<int>(words.objects.size()) < number) {
      WordFile::Object filler;
      filler.name = "thing " + std::to_string(words.objects.size() + 1);
      filler.heading = "It holds:";
      filler.columns[col::location - 1] = loc::out_of_play;
      words.objects.push_back(filler);
    }
    WordFile::Object& o = words.objects[static_cast<std::size_t>(number - 1)];
    o.name = name;
    o.columns[col::listed - 1] = listed;
    o.columns[col::location - 1] = location;
    o.columns[col::portable - 1] = 1;
    o.columns[col::size - 1] = number;  // so that loads can be told apart
  }

  void write(const std::filesystem::path& dir) const {
    std::filesystem::create_directories(dir);
    test::write_file(dir / word_file_name, format_word_file(words));
    std::string rooms;
    for (const auto& [r, record] : rooms_) rooms += encode_room_record(record);
    test::write_file(dir / room_file_name, rooms);
    std::string texts;
    const int last = texts_.rbegin()->first;
    for (int t = 1; t <= last; ++t) {
      const auto found = texts_.find(t);
      TextRecord blank;
      blank.lines = record_lines_of({});
      texts += encode_text_record(found == texts_.end() ? blank : found->second);
    }
    test::write_file(dir / text_file_name, texts);
    // The restart file, as the world compiler makes it: the game itself,
    // run to its first prompt on these files. A world made too broken to
    // start has none.
    const world::StoryFile story = world::make_story_file(dir, 1);
    if (story.fault.empty()) test::write_file(dir / restart_file_name, story.text);
  }

  WordFile words;

 private:
  std::map<int, RoomRecord> rooms_;
  std::map<int, TextRecord> texts_;
};

}  // namespace qv::describe_test
