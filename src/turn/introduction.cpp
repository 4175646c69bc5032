/*
 * Gathers the introduction's text records into one buffer, then prints it as two pages. Each
 * record is loaded into the game state's text lines and copied out before the next load. A key
 * pause follows the first page and a wait for Return the second, before the screen is cleared.
 */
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
void print_page(Game& g, const TitleBuffer& buffer, int first, int last) {
  print_lines(g, std::span<const Line>(buffer).subspan(static_cast<std::size_t>(first - 1),
                                                       static_cast<std::size_t>(last - first + 1)));
}

}  // namespace

void show_introduction(Game& g) {
  const TitleBuffer buffer = read_title_buffer(g);
  g.out.text_colour();
  print_page(g, buffer, 1, first_page_lines);
  g.out.key_pause(replies::intro_pause);
  print_page(g, buffer, first_page_lines + 1, title_buffer_lines);
  g.out.set_role(ColourRole::key_prompt);
  g.out.print_line();
  g.out.print_text(replies::intro_begin);
  g.out.text_colour();
  g.out.wait_for_return(PromptKind::hit_return);
  // The title and the play begin below the status line.
  g.out.clear_below_status();
}

}  // namespace qv
