#include "core/texts.h"

#include <algorithm>

#include "console/trailing_blanks.h"
#include "core/game.h"

namespace qv {

bool is_blank_line(const std::string& line) {
  return is_all_blanks(line);
}

namespace {

// Writers wrap prose somewhere between this and the record's 75 columns;
// a line ended while the next word would still have fitted in this many is
// a break the writer meant (a question before "(He waits for a number.)").
constexpr std::size_t shortest_wrap = 60;

// The next line begins a paragraph of its own: indented, or an item of a
// list ("- SAVE often.").
bool begins_paragraph(std::string_view next) {
  return next.empty() || next.front() == ' ' || next.starts_with("- ") || next.starts_with("* ");
}

}  // namespace

bool runs_on(std::string_view line, std::string_view next) {
  const std::size_t length = trimmed_length(line);
  if (length == 0 || begins_paragraph(next)) return false;
  const std::size_t word = std::min(next.find(' '), next.size());
  return length + 1 + word > shortest_wrap;
}

void print_lines(Game& g, std::span<const Line> lines) {
  const auto printed = [](const Line& l) { return !is_blank_line(l); };
  auto at = std::find_if(lines.begin(), lines.end(), printed);
  while (at != lines.end()) {
    const auto next = std::find_if(at + 1, lines.end(), printed);
    if (next != lines.end() && runs_on(*at, *next)) {
      g.out.print_running_line(*at);
    } else {
      g.out.print_line(*at);
    }
    at = next;
  }
}

void print_lines(Game& g, const RecordLines& lines) {
  print_lines(g, lines.entries());
}

void print_buffer(Game& g) {
  print_lines(g, g.s.text.lines);
}

void load_text(Game& g, int t) {
  g.records.read_text_into(t, g.s.text);
}

void show_text_if_any(Game& g, int t) {
  if (t <= g.records.text_records()) show_text(g, t);
}

void show_text(Game& g, int t) {
  g.s.text_record = static_cast<num>(t);
  load_text(g, t);
  print_buffer(g);
}

}  // namespace qv
