#include "console/status_line.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "console/output.h"
#include "console/screen_renderer.h"

namespace qv {
namespace {

constexpr int name_column = 2;
constexpr int score_column = 50;

// Row 1 blank in the status colours, then `text` from the name's column,
// cut at column 80 rather than running on into row 2.
void fill_status_row(ScreenRow& row, std::string_view text) {
  row.chars.fill(' ');
  row.fgs.fill(colours::status_fill_fg);
  row.bgs.fill(colours::status_fill_bg);
  constexpr auto from = static_cast<std::size_t>(name_column - 1);
  const std::size_t n = std::min(text.size(), screen_cols - from);
  std::memcpy(row.chars.data() + from, text.data(), n);
  std::memset(row.fgs.data() + from, colours::status_fg, n);
  std::memset(row.bgs.data() + from, colours::status_bg, n);
}

}  // namespace

void draw_status_notice(Screen& screen, std::string_view text) {
  ScreenRow row;
  fill_status_row(row, text);
  screen.restore_row(1, row);
}

bool StatusLine::drawn_as(const Screen& screen, std::string_view room_name, int score,
                          int moves) const {
  return drawn_ && score == score_ && moves == moves_ && room_name == room_ &&
         screen.row_cells(1) == drawn_row_;
}

void StatusLine::draw(Screen& screen, std::string_view room_name, int score, int moves) {
  if (drawn_as(screen, room_name, score, moves)) {
    screen.set_colour(colours::text_fg, colours::text_bg);
    return;
  }
  // Text that scrolled up into row 1 leaves the screen here, not by a
  // scroll, so it reaches the transcript as every departing row does.
  const ScreenRow& top = screen.row_cells(1);
  if (row_length(top) > 0 && top.bgs[0] != colours::status_fill_bg) screen.retire_row(1);

  // From column 50 the score text covers a long name anyway.
  if (!named_ || room_name != room_) {
    fill_status_row(named_row_, room_name);
    room_.assign(room_name);
    named_ = true;
  }
  // The score and the moves as one text, built in place.
  constexpr std::string_view score_label = "Score:";
  constexpr std::string_view moves_label = " Moves:";
  std::array<char, score_label.size() + moves_label.size() + 2 * number_text_room> text;
  char* at = std::copy(score_label.begin(), score_label.end(), text.data());
  at = write_number_text(score, at);
  at = std::copy(moves_label.begin(), moves_label.end(), at);
  at = write_number_text(moves, at);
  const auto n = static_cast<std::size_t>(at - text.data());

  // Drawn into the row kept, which goes onto the screen whole.
  constexpr auto from = static_cast<std::size_t>(score_column - 1);
  drawn_row_ = named_row_;
  const std::size_t fits = std::min(n, screen_cols - from);
  std::memcpy(drawn_row_.chars.data() + from, text.data(), fits);
  std::memset(drawn_row_.fgs.data() + from, colours::status_fg, fits);
  std::memset(drawn_row_.bgs.data() + from, colours::status_bg, fits);
  screen.restore_row(1, drawn_row_);
  if (fits < n) {
    // Numbers too long for the row run on into row 2, as text written there would.
    const int row = screen.row();
    const int col = screen.col();
    screen.set_colour(colours::status_fg, colours::status_bg);
    screen.move_to(2, 1);
    screen.write(std::string_view(text.data() + fits, n - fits));
    screen.move_to(row, col);
  }
  screen.set_colour(colours::text_fg, colours::text_bg);

  drawn_ = fits == n;  // row 2 is not kept
  score_ = score;
  moves_ = moves;
}

void draw_status_line(Screen& screen, std::string_view room_name, int score, int moves) {
  StatusLine().draw(screen, room_name, score, moves);
}

}  // namespace qv
