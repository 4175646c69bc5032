// A small world made in code for the description and start-up tests: rooms
// with generated names, texts and objects written straight into the three
// data files, and a game on a scripted keyboard that reads them.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/screen.h"
#include "data/record_files.h"
#include "data/word_file.h"
#include "game/game.h"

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
    for (int t : {1, 2, 3, 4, 11}) text(t, {});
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
    write_file(dir / "Word.Fil", format_word_file(words));
    std::string rooms;
    for (const auto& [r, record] : rooms_) rooms += encode_room_record(record);
    write_file(dir / "ROOM.DAT", rooms);
    std::string texts;
    const int last = texts_.rbegin()->first;
    for (int t = 1; t <= last; ++t) {
      const auto found = texts_.find(t);
      TextRecord blank;
      blank.lines = record_lines_of({});
      texts += encode_text_record(found == texts_.end() ? blank : found->second);
    }
    write_file(dir / "Text.Dat", texts);
  }

  static void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  WordFile words;

 private:
  std::map<int, RoomRecord> rooms_;
  std::map<int, TextRecord> texts_;
};

// A scratch folder removed again at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("qv-describe-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A game on the world's files, with everything it prints collected.
class TestGame {
 public:
  explicit TestGame(const std::filesystem::path& dir, std::string keys = "", std::uint32_t seed = 1)
      : keyboard(std::move(keys)), g(screen, keyboard, seed, dir) {
    screen.set_row_sink([this](const ScreenRow& row) { gone_.push_back(row_text(row)); });
  }

  // Every row printed since the last call, blank rows at the end left out;
  // then a fresh screen with the cursor at row 1, column 1.
  std::vector<std::string> output() {
    std::vector<std::string> lines = gone_;
    for (int r = 1; r <= screen_rows; ++r) lines.push_back(screen.text_of_row(r));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    screen.set_row_sink(nullptr);
    screen.clear();
    screen.set_row_sink([this](const ScreenRow& row) { gone_.push_back(row_text(row)); });
    gone_.clear();
    return lines;
  }

  Screen screen;
  ScriptedKeyboard keyboard;
  Game g;

 private:
  std::vector<std::string> gone_;
};

}  // namespace qv::describe_test
