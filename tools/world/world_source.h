// The world source as read from its YAML files, before any check: every
// value keeps the file and line it came from, so that each message can
// point at it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace qv::world {

// Text records are addressed by 16-bit numbers.
inline constexpr int max_text_number = 32767;

struct SourcePos {
  std::string file;  // as the author would open it: "<world dir>/rooms.yaml"
  int line = 0;      // from 1; 0 when unknown
};

// A verb or noun word and its number (the verb number, or the object the
// noun names), in file order.
struct WordSource {
  std::string word;
  int number = 0;
  SourcePos pos;
};

// Lines of prose: a room description or the text of a text record. Lines
// are stripped of trailing blanks (the records pad them anyway).
struct TextBlock {
  std::vector<std::string> lines;
  std::vector<int> line_numbers;  // the source line of each line
  SourcePos pos;
};

// A thing a room's prose names that is no object: the words it answers
// to, what examining it shows, and its line for every other verb.
struct ScenerySource {
  std::vector<std::string> words;
  SourcePos pos;  // where its words are
  TextBlock description;
  std::string refusal;  // empty: the engine's own
  SourcePos refusal_pos;
};

struct ObjectSource {
  int number = 0;
  SourcePos pos;
  std::string name;
  SourcePos name_pos;
  std::string heading;
  SourcePos heading_pos;
  std::array<int, object_columns> columns{};  // columns 1..9 at 0..8
  std::array<SourcePos, object_columns> column_pos{};
  // What examine and read show where the engine has nothing of its own
  // (no lines: nothing given).
  TextBlock description;
  TextBlock reads;

  int column(int c) const { return columns[static_cast<std::size_t>(c - 1)]; }
  const SourcePos& column_source(int c) const {
    return column_pos[static_cast<std::size_t>(c - 1)].line
               ? column_pos[static_cast<std::size_t>(c - 1)]
               : pos;
  }
};

// A way out of a room: an exit, the door or the hidden passage.
struct WaySource {
  int direction = 0;  // 1..12
  int to = 0;         // the room it leads to
  SourcePos pos;
};

struct RoomSource {
  int number = 0;
  SourcePos pos;
  std::string name;
  SourcePos name_pos;
  TextBlock description;
  std::vector<WaySource> exits;    // in source order, one per direction
  std::vector<WaySource> one_way;  // directions only (to = 0)
  std::vector<WaySource> bent;     // exits whose way back is meant to be another way
  std::optional<int> landing;
  SourcePos landing_pos;
  std::optional<WaySource> door;     // the room has a door (object 8)
  std::optional<WaySource> passage;  // door fields without a door (room 93)
  bool dark = false;
  bool high = false;
  std::vector<std::pair<int, SourcePos>> ambient;  // objects 9, 10, 11, 12, 39, 53
  int extra_text = 0;
  SourcePos extra_text_pos;
  // Words the room's prose names for things that are not here to be
  // handled (a view of the lake, "no window"): the scenery check lets them be.
  std::vector<std::string> absent;
  std::vector<ScenerySource> scenery;  // in source order
  TextBlock listen;                    // what listening here tells (no lines: the engine's own)
  TextBlock smell;                     // and smelling

  int exit_to(int direction) const {
    for (const WaySource& e : exits)
      if (e.direction == direction) return e.to;
    return 0;
  }
};

struct TextSource {
  int number = 0;
  SourcePos pos;
  int records = 1;  // a long text fills this many records from `number` on
  int alternate = 0;
  SourcePos alternate_pos;
  TextBlock text;
};

struct WorldSource {
  std::string dir;
  std::vector<std::string> files;  // every YAML file read, in name order
  SourcePos origin;                // where world-wide messages point
  bool unparsed = false;           // a file did not parse: nothing was read

  std::uint32_t seed = 1;
  SourcePos seed_pos;
  bool complete = false;
  SourcePos complete_pos;

  std::vector<WordSource> verbs;  // file order across the files
  std::vector<WordSource> nouns;
  std::vector<ObjectSource> objects;  // in source order, any numbering
  std::vector<RoomSource> rooms;
  std::vector<TextSource> texts;
};

}  // namespace qv::world
