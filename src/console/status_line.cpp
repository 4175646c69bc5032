#include "console/status_line.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "console/output.h"
#include "console/screen_renderer.h"

namespace qv {
namespace {

constexpr int name_column = 2;
constexpr int score_column = 50;
// A whole row of blanks, written without building a string each turn.
constexpr std::array<char, screen_cols> blank_row_text = [] {
  std::array<char, screen_cols> blanks{};
  blanks.fill(' ');
  return blanks;
}();

// Row 1 blank in the status colours, then `text` from the name's column,
// cut at column 80 rather than running on into row 2. The colours are left
// at the status text's.
void fill_status_row(Screen& screen, std::string_view text) {
  // Writing row 1 only: the 80th blank takes the cursor to row 2, which never
  // scrolls.
  screen.set_colour(colours::status_fill_fg, colours::status_fill_bg);
  screen.move_to(1, 1);
  screen.write(std::string_view(blank_row_text.data(), blank_row_text.size()));
  screen.set_colour(colours::status_fg, colours::status_bg);
  screen.move_to(1, name_column);
  screen.write(text.substr(0, screen_cols - name_column + 1));
}

}  // namespace

void draw_status_notice(Screen& screen, std::string_view text) {
  const int row = screen.row();
  const int col = screen.col();
  const int fg = screen.fg();
  const int bg = screen.bg();
  fill_status_row(screen, text);
  screen.set_colour(fg, bg);
  screen.move_to(row, col);
}

void draw_status_line(Screen& screen, std::string_view room_name, int score, int moves) {
  const int row = screen.row();
  const int col = screen.col();

  // Text that scrolled up into row 1 leaves the screen here, not by a
  // scroll, so it reaches the transcript as every departing row does.
  const bool holds_text = row_length(screen.row_cells(1)) > 0;
  if (holds_text && screen.cell(1, 1).bg != colours::status_fill_bg) screen.retire_row(1);

  // From column 50 the score text covers a long name anyway.
  fill_status_row(screen, room_name);

  // The score and the moves as one text, built in place: drawn every pass.
  constexpr std::string_view score_label = "Score:";
  constexpr std::string_view moves_label = " Moves:";
  std::array<char, score_label.size() + moves_label.size() + 2 * number_text_room> text;
  char* at = std::copy(score_label.begin(), score_label.end(), text.data());
  at = write_number_text(score, at);
  at = std::copy(moves_label.begin(), moves_label.end(), at);
  at = write_number_text(moves, at);
  screen.move_to(1, score_column);
  screen.write(std::string_view(text.data(), static_cast<std::size_t>(at - text.data())));

  screen.set_colour(colours::text_fg, colours::text_bg);
  screen.move_to(row, col);
}

}  // namespace qv
