// Showing and loading Text.Dat records through the shared text buffer.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace qv {
class Game;

// text_record := t; read record t; print its lines that are not all blank.
void show_text(Game& g, int t);
// show_text for a record a world may end before (written before the record
// was given a role): without it, nothing is shown.
void show_text_if_any(Game& g, int t);
// Reads record t into the text buffer without printing; text_record stays.
void load_text(Game& g, int t);
// Prints the lines that are not all blank. A line that ends only because
// the text was wrapped to the console's width (the next one's first word
// would not have fitted on it, and the next does not begin a paragraph, with
// an indent, or an item of a list) runs on into it.
void print_lines(Game& g, std::span<const Line> lines);
void print_lines(Game& g, const RecordLines& lines);
// Whether `line` ends that way before `next`.
bool runs_on(std::string_view line, std::string_view next);
// The same for the text buffer.
void print_buffer(Game& g);
// True when a line holds only blanks.
bool is_blank_line(const std::string& line);

}  // namespace qv
