// Showing and loading Text.Dat records through the shared text buffer.
#pragma once

#include <string>

namespace qv {
class Game;

// text_record := t; read record t; print its lines that are not all blank.
void show_text(Game& g, int t);
// Reads record t into the text buffer without printing; text_record stays.
void load_text(Game& g, int t);
// Prints the buffer's lines that are not all blank.
void print_buffer(Game& g);
// True when a line holds only blanks.
bool is_blank_line(const std::string& line);

}  // namespace qv
