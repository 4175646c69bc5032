// The saved-game format, shared by save files and the restart file
// story.beg: text lines ended by CR LF, numbers in decimal, values on one
// line separated by commas, strings in double quotes.
//
//   lines 1..7      the counters and puzzle flags
//   lines 8..907    the object table, OBJ(1, 1) .. OBJ(100, 9), one a line
//   lines 908..1107 container_load(i), container_count(i) for objects 1..100
//   lines 1108..1907 door_open, door_locked, room_alt, room_visited for
//                   rooms 1..200
//   lines 1908..    the names of objects 1..object_count, quoted, as the
//                   game shows them (display_name)
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace qv {

// The restart file: the state of a new game, as the world compiler wrote it.
inline constexpr const char* restart_file_name = "story.beg";

// The number of lines a saved game holds before the object names.
inline constexpr int saved_number_lines = 1907;

// The text of the saved part of the state. Object names must hold no
// double quote or line break (the Word.Fil reader refuses such names).
std::string state_text(const GameState& s);
// The same written to a stream (save_file_streams.cpp, kept apart so that
// a program without streams links none).
void write_state(std::ostream& out, const GameState& s);

// Reads a saved state into `into`, which must hold the loaded vocabulary
// (its object and room counts decide how many names are read and which
// rooms exist). Values are read one after another, whatever line they
// stand on; anything after the last name is ignored. Checks the format and
// the range of every value; on failure returns false, sets `error` to one
// line saying where and what, and leaves `into` partly written, so callers
// read into a copy. Reads the stream to its end (save_file_streams.cpp).
bool read_state(std::istream& in, GameState& into, std::string& error);

// How a saved game fits the world loaded.
enum class SaveFit {
  fits,
  damaged,      // not in the format, or a value out of its range
  other_world,  // made against another world: its object names differ
};

// As read_state, saying why a file was refused. A file whose object names
// (beyond the mark an object's state adds, such as " (being worn)") or
// their number differ from `into`'s was saved against another world; that
// is told before any value out of range, which such a file is likely to
// hold. The names are only checked: the world's stay, and the flags decide
// the marks.
SaveFit read_saved_game(std::istream& in, GameState& into, std::string& error);
// The same for the text of a saved game already in memory.
SaveFit parse_saved_game(std::string_view text, GameState& into, std::string& error);

// Whether a quick pass, writing nothing, finds `text` a saved game that
// fits `world`: true only where parse_saved_game would say fits. It takes
// only the plain form the game writes (numbers of up to four digits, the
// names as the world or its marks give them, nothing after); false means
// "unsure", for parse_saved_game to decide and say why.
bool quickly_fits(std::string_view text, const GameState& world);

}  // namespace qv
