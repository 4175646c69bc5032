#include "console/screen_renderer.h"

#include <algorithm>
#include <string>

namespace qv {

Colours colours_of(ColourRole role) {
  switch (role) {
    case ColourRole::prompt:
      return {colours::prompt_fg, colours::prompt_bg};
    case ColourRole::key_prompt:
      return {colours::key_prompt_fg, colours::key_prompt_bg};
    case ColourRole::final:
      return {colours::final_fg, colours::final_bg};
    case ColourRole::text:
      break;
  }
  return {colours::text_fg, colours::text_bg};
}

namespace {

// One column left; from column 1 onto the last column of the row above, so
// a line that wrapped past column 80 can be walked back.
void step_left(Screen& screen) {
  if (screen.col() > 1) {
    screen.move_to(screen.row(), screen.col() - 1);
  } else if (screen.row() > 1) {
    screen.move_to(screen.row() - 1, screen_cols);
  }
}

// The screen's cells counted from row 1, column 1, for a typed line that
// may run over into the next row.
std::size_t cell_index(const Screen& screen) {
  return static_cast<std::size_t>((screen.row() - 1) * screen_cols + screen.col() - 1);
}

void move_to_index(Screen& screen, std::size_t i) {
  const int n = static_cast<int>(i);
  screen.move_to(n / screen_cols + 1, n % screen_cols + 1);
}

// The block cursor: a blank in the cursor colours. The screen cursor ends
// just right of it, in the typing colours.
void draw_block(Screen& screen) {
  screen.set_colour(colours::cursor_fg, colours::cursor_bg);
  screen.put_char(' ');
  screen.set_colour(colours::typed_fg, colours::typed_bg);
}

// The row a page ends on before a pause, and the pause's prompt row, lie
// above the cursor once the prompt is shown.
constexpr int pause_rows = 2;

}  // namespace

void ScreenRenderer::role(ColourRole role) {
  const Colours c = colours_of(role);
  screen_.set_colour(c.fg, c.bg);
}

void ScreenRenderer::text(std::string_view s, ColourRole) {
  screen_.write(s);
}

void ScreenRenderer::prompt(PromptKind kind) {
  if (!reads_line(kind)) return;
  draw_block(screen_);
  edit_length_ = 0;
  edit_cursor_ = 0;
}

// The key takes the block's place, in the typing colours the block left
// behind, and the block moves on.
void ScreenRenderer::key_echoed(char shown) {
  if (screen_.col() > 1) {
    screen_.put_behind_and_block(shown, colours::cursor_fg, colours::cursor_bg);
    screen_.set_colour(colours::typed_fg, colours::typed_bg);
  } else {
    step_left(screen_);  // the block stands at the end of the row above
    screen_.put_char(shown);
    draw_block(screen_);
  }
  edit_cursor_ = ++edit_length_;
}

void ScreenRenderer::key_rubbed_out() {
  step_left(screen_);
  step_left(screen_);
  draw_block(screen_);
  screen_.set_colour(colours::text_fg, colours::text_bg);
  screen_.put_char(' ');  // over the old block
  screen_.set_colour(colours::typed_fg, colours::typed_bg);
  step_left(screen_);
  if (edit_length_ > 0) edit_cursor_ = --edit_length_;
}

// The line drawn afresh from its first cell, found from the block's cell:
// the typed characters, the block over the one at the cursor (or after
// the last), and blanks where a longer line stood.
void ScreenRenderer::line_edited(std::string_view shown, std::size_t cursor) {
  const std::size_t right_of_block = cell_index(screen_);
  const std::size_t block = right_of_block > 0 ? right_of_block - 1 : 0;
  const std::size_t start = block - std::min(block, edit_cursor_);
  const std::size_t old_cells = std::max(edit_length_, edit_cursor_ + 1);
  const std::size_t new_cells = std::max(shown.size(), cursor + 1);
  for (std::size_t i = 0; i < std::max(old_cells, new_cells); ++i) {
    move_to_index(screen_, start + i);
    if (i == cursor) {
      screen_.set_colour(colours::cursor_fg, colours::cursor_bg);
    } else if (i < shown.size()) {
      screen_.set_colour(colours::typed_fg, colours::typed_bg);
    } else {
      screen_.set_colour(colours::text_fg, colours::text_bg);
    }
    screen_.put_char(i < shown.size() ? shown[i] : ' ');
  }
  move_to_index(screen_, start + cursor + 1);
  screen_.set_colour(colours::typed_fg, colours::typed_bg);
  edit_length_ = shown.size();
  edit_cursor_ = cursor;
}

void ScreenRenderer::typed(std::string_view) {
  step_left(screen_);
  screen_.put_char(' ');  // erases the block, in the typing colours
  screen_.set_colour(colours::text_fg, colours::text_bg);
  // A block in column 80 has already taken the cursor to the next row.
  if (screen_.col() != 1) screen_.new_line();
}

void ScreenRenderer::notice(NoticeKind kind, std::string_view text) {
  if (kind != NoticeKind::capitals) return;
  if (!under_notice_) under_notice_ = screen_.row_cells(1);
  draw_status_notice(screen_, text);
}

void ScreenRenderer::notice_gone() {
  if (!under_notice_) return;
  screen_.restore_row(1, *under_notice_);
  under_notice_.reset();
}

void ScreenRenderer::page_turned() {
  screen_.move_to(screen_.row() - pause_rows, 1);
}

void ScreenRenderer::status(const StatusReport& status) {
  status_line_.draw(screen_, status.room, status.score, status.moves);
}

void ScreenRenderer::clear(bool below_status) {
  screen_.clear();
  if (below_status) screen_.move_to(2, 1);
}

}  // namespace qv
