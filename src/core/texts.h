// Showing and loading Text.Dat records through the shared text buffer.
#pragma once

#include <string>

#include "state/game_state.h"

namespace qv {
class Game;

// text_record := t; read record t; print its lines that are not all blank.
void show_text(Game& g, int t);
// Reads record t into the text buffer without printing; text_record stays.
void load_text(Game& g, int t);
// Prints the lines of a record that are not all blank.
void print_lines(Game& g, const RecordLines& lines);
// The same for the text buffer.
void print_buffer(Game& g);
// True when a line holds only blanks.
bool is_blank_line(const std::string& line);

}  // namespace qv
