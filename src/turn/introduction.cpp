#include "turn/introduction.h"

#include <array>

#include "core/game.h"
#include "core/replies.h"
#include "core/texts.h"
#include "state/catalogue.h"

namespace qv {
namespace {

constexpr int intro_records = texts::intro_last - texts::intro_first + 1;
constexpr int title_buffer_lines = intro_records * record_lines;  // 32
constexpr int first_page_lines = 21;

using TitleBuffer = std::array<Line, title_buffer_lines>;

TitleBuffer read_title_buffer(Game& g) {
  TitleBuffer buffer;
  for (int r = 0; r < intro_records; ++r) {
    load_text(g, texts::intro_first + r);
    for (int k = 1; k <= record_lines; ++k) {
      buffer[static_cast<std::size_t>(r * record_lines + k - 1)] = g.s.text.lines[k];
    }
  }
  return buffer;
}

// Lines first..last (from 1), all-blank lines left out altogether.
void print_lines(Game& g, const TitleBuffer& buffer, int first, int last) {
  for (int k = first; k <= last; ++k) {
    const Line& line = buffer[static_cast<std::size_t>(k - 1)];
    if (!is_blank_line(line)) g.out.print_line(line);
  }
}

}  // namespace

void show_introduction(Game& g) {
  const TitleBuffer buffer = read_title_buffer(g);
  g.out.text_colour();
  print_lines(g, buffer, 1, first_page_lines);
  g.out.key_pause(replies::intro_pause);
  print_lines(g, buffer, first_page_lines + 1, title_buffer_lines);
  g.out.set_role(ColourRole::key_prompt);
  g.out.print_line();
  g.out.print_text(replies::intro_begin);
  g.out.text_colour();
  g.out.wait_for_return(PromptKind::hit_return);
  // The title and the play begin below the status line.
  g.out.clear_below_status();
}

}  // namespace qv
