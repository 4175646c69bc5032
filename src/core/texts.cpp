/*
 * Texts pass through one shared buffer, so each load replaces what the last one left there.
 */
#include "core/texts.h"

#include "core/game.h"

namespace qv {

// An empty line counts as blank too; a tab does not.
bool is_blank_line(const std::string& line) {
  for (const char c : line) {
    if (c != ' ') return false;
  }
  return true;
}

void print_lines(Game& g, const RecordLines& lines) {
  // Lines are counted from 1; index 0 is not printed.
  for (int k = 1; k <= record_lines; ++k) {
    if (!is_blank_line(lines[k])) g.out.print_line(lines[k]);
  }
}

void print_buffer(Game& g) {
  print_lines(g, g.s.text.lines);
}

void load_text(Game& g, int t) {
  g.records.read_text_into(t, g.s.text);
}

void show_text(Game& g, int t) {
  g.s.text_record = static_cast<num>(t);
  load_text(g, t);
  print_buffer(g);
}

}  // namespace qv
