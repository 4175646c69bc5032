// The whole state of one game: the object table, the per-object and
// per-room arrays, the vocabulary read from the data files, the counters and
// puzzle flags, and what one command leaves for the next. The turn's own
// state is not here: the turn loop keeps it (turn/turn_state.h).
// Every number is a 16-bit signed integer; flags are bools (saved as 0 or
// 1).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "state/tables.h"
#include "state/word_index.h"

namespace qv {

using num = std::int16_t;

// A value held to the range of num, for totals that could run past it.
inline num clamp_num(std::int64_t value) {
  return static_cast<num>(std::clamp<std::int64_t>(value, std::numeric_limits<num>::min(),
                                                   std::numeric_limits<num>::max()));
}

inline constexpr int max_objects = 100;
inline constexpr int max_rooms = 200;
inline constexpr int max_words = 200;
inline constexpr int direction_count = 12;
inline constexpr int record_lines = 8;
inline constexpr int line_width = 75;
inline constexpr int selection_slots = 20;
inline constexpr int prep_slots = 25;

// Columns of the object table.
namespace col {
inline constexpr int listed = 1;
inline constexpr int location = 2;
inline constexpr int container = 3;
inline constexpr int capacity = 4;
inline constexpr int size = 5;
inline constexpr int weight = 6;
inline constexpr int portable = 7;
inline constexpr int surface = 8;
inline constexpr int points = 9;
}  // namespace col

inline constexpr int object_columns = 9;

// Special location codes.
namespace loc {
inline constexpr int carried = 0;
inline constexpr int in_knapsack = 500;
inline constexpr int in_socket = 501;
inline constexpr int on_rope_surface = 502;
inline constexpr int unused_contents_code = 503;  // no holder has it
inline constexpr int on_blade_surface = 504;
inline constexpr int in_hatch_box = 505;
inline constexpr int in_pyramid_holder = 506;
inline constexpr int on_altar = 507;
inline constexpr int out_of_play = 1000;
}  // namespace loc

// Rules and limits that act as named constants.
inline constexpr int carry_limit = 100;
inline constexpr int player_own_weight = 69;
inline constexpr int max_score_value = 500;
inline constexpr int highest_dial_number = 1000;  // the dial reads 1 to 1000
inline constexpr int imp_question_count = 5;
inline constexpr int imp_laugh_count = 8;
inline constexpr int button_sequence_length = 5;  // the panel's buttons in order
inline constexpr int hint_chain_slots = 16;       // puzzles with hints

// The values of description_mode.
namespace modes {
inline constexpr int verbose = 0;     // every arrival describes the room
inline constexpr int brief = 1;       // only the first visit does
inline constexpr int superbrief = 2;  // only "look" does
}  // namespace modes

using Line = std::string;
using RecordLines = Table<Line, record_lines>;

// Which record of which open file a place's lines were unscrambled from:
// a record read again into the same place is not unscrambled again.
struct LinesSource {
  std::weak_ptr<const void> file;  // the open file; another once it closes
  int record = 0;                  // 0 when the lines come from no record
};

// One record of ROOM.DAT after unscrambling.
struct RoomRecord {
  RecordLines lines;
  LinesSource lines_from;
  Table<num, direction_count> exits;
  num landing_location = 0;
  num door_direction = 0;
  num door_destination = 0;
  num dark = 0;
  num high = 0;
  num has_object_9 = 0;
  num has_door = 0;
  num has_object_10 = 0;
  num has_object_53 = 0;
  num has_object_39 = 0;
  num has_object_11 = 0;
  num has_object_12 = 0;
  num extra_text = 0;
};

// One record of Text.Dat after unscrambling.
struct TextRecord {
  num alternate = 0;
  RecordLines lines;
  LinesSource lines_from;
};

// The vocabulary and the fixed tables, built once at start-up and never
// saved.
struct Vocabulary {
  Table<std::string, max_words> verb_word;
  Table<num, max_words> verb_word_number;
  num verb_word_count = 0;
  std::string verb_dictionary;

  Table<std::string, max_words> noun_word;
  Table<num, max_words> noun_object;
  num noun_count = 0;
  Table<std::string, max_words> noun_key;
  // The verb and noun words by their first byte, remade by index_words.
  WordIndex verb_index;
  WordIndex noun_index;

  Table<std::string, prep_slots> prep_word;
  Table<num, prep_slots> prep_code;
  num prep_count = 0;

  Table<std::string, direction_count> direction_word;
  Table<std::string, direction_count> direction_name;
  std::string meta_verb_list;
  Table<num, imp_question_count> imp_answers;
  Table<std::string, imp_laugh_count> imp_laughs;

  num object_count = 0;
  num room_count = 0;
  // As the world names them; display_name adds what the state shows.
  Table<std::string, max_objects> object_name;
  Table<std::string, max_objects> object_heading;
  // Views of room_names_text, which copies of the state share: one text
  // for all the names, where a string each was most of start-up's
  // allocations.
  Table<std::string_view, max_rooms> room_name;
  std::shared_ptr<const std::string> room_names_text;
};

// Remakes the indexes of the verb and noun words, once they are read.
inline void index_words(Vocabulary& v) {
  v.verb_index.build(v.verb_word, v.verb_word_count);
  v.noun_index.build(v.noun_word, v.noun_count);
}

// The object table and its strings, as read from Word.Fil.
struct ObjectTable {
  Table<Table<num, object_columns>, max_objects> rows;

  num& operator()(int i, int c) { return rows[i][c]; }
  num operator()(int i, int c) const { return rows[i][c]; }
  bool operator==(const ObjectTable&) const = default;
};

// The part of the state a saved game holds, and nothing else: flat and
// trivially copyable, so that "undo" keeps it before every command line
// for the price of one copy.
struct SavedPart {
  ObjectTable obj;  // OBJ(i, c)
  Table<num, max_objects> container_load;
  Table<num, max_objects> container_count;

  Table<bool, max_rooms> door_open;
  Table<bool, max_rooms> door_locked;
  Table<num, max_rooms> room_alt;
  Table<bool, max_rooms> room_visited;

  num moves = 0;
  num score = 0;
  num current_room = 0;
  num previous_room = 0;
  num carried_count = 0;
  num carried_weight = 0;
  num player_weight = 0;
  num description_mode = 0;
  num shifting_room = 0;

  bool lamp_lit = false;
  bool potion_drunk = false;
  bool garment_worn = false;
  bool knapsack_worn = false;
  bool rod_inserted = false;
  bool lever_pulled = false;
  bool scroll_fallen = false;
  bool parchment_read = false;
  bool scroll_read = false;
  bool brazbor_said = false;
  bool kraznya_said = false;
  bool passage_opened = false;
  num dial_combination = 0;
  num dial_setting = 0;
  bool witch_told_number = false;
  bool hatch_open = false;
  bool pyramid_in_holder = false;
  bool button_spare = false;
  bool button_error = false;
  // Indexed by sequence position: buttons 32, 36, 31, 33, 34.
  Table<bool, button_sequence_length> button_done;
  num button_presses = 0;
  bool balance_tipped = false;
  num weight_in_130_132 = 0;
  num weight_in_133_135 = 0;
  bool imp_active = false;
  num imp_question = 0;
  bool imp_gift_shown = false;

  bool operator==(const SavedPart&) const = default;
};
static_assert(std::is_trivially_copyable_v<SavedPart>);

struct GameState : SavedPart {
  // --- set at start-up, never saved ------------------------------------------
  num max_score = 0;

  // --- rebuilt from the data files, never saved ----------------------------
  Vocabulary vocab;

  // The values of the current room, copied from its record.
  RoomRecord room;  // the ROOM.DAT record last read
  Table<num, direction_count> exits;
  num landing_location = 0;
  num door_direction = 0;
  num door_destination = 0;
  bool room_is_dark = false;
  bool room_is_high = false;
  bool room_has_door = false;

  // The text buffer: the Text.Dat record last loaded.
  TextRecord text;
  num text_record = 0;

  // --- what a command leaves for the next, never saved ---------------------
  std::string command_text;
  std::string pending_text;
  bool more_pending = false;
  std::string current_line;
  std::string previous_line;
  std::string last_noun;
  num imp_expected = 0;
  num imp_wrong_answers = 0;
  bool player_dead = false;
  // How many hints of each puzzle have been shown; not saved, so a restored
  // game carries on from the hints already read.
  Table<num, hint_chain_slots> hints_shown;

  // Convenience for the most used column.
  num& location(int i) { return obj(i, col::location); }
  num location(int i) const { return obj(i, col::location); }
};

// The rows of the world's objects, 1 to object_count, from index 0: a walk
// over every object without a bounds check at each step.
inline std::span<const Table<num, object_columns>> object_rows(const GameState& s) {
  const auto count =
      static_cast<std::size_t>(std::clamp<int>(s.vocab.object_count, 0, max_objects));
  return s.obj.rows.entries().first(count);
}

// The saved part taken whole, and put back into a state of the same world.
inline SavedPart copy_saved_part(const GameState& s) {
  return s;
}
inline void copy_saved_part_into(const GameState& s, SavedPart& into) {
  into = s;
}
inline void put_back_saved_part(const SavedPart& part, GameState& s) {
  static_cast<SavedPart&>(s) = part;
}

}  // namespace qv
