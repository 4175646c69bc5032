#include "console/plain_lines.h"

#include <algorithm>

#include "console/screen_renderer.h"

namespace qv {
namespace {

bool is_status_row(const Screen& screen, int row) {
  return screen.cell(row, 1).bg == colours::status_fill_bg;
}

// The cursor's row up to the cursor, without the blanks at its end (the
// editor's block cursor among them).
std::string text_before_cursor(const Screen& screen) {
  std::string text = screen.text_of_row(screen.row());
  text.resize(std::min(text.size(), static_cast<std::size_t>(screen.col() - 1)));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

}  // namespace

void PlainLines::write(const std::string& text) {
  if (!failed_) out_ << text;
}

void PlainLines::flush() {
  if (failed_) return;
  out_.flush();
  if (!out_) {
    failed_ = true;
    if (warn_) warn_();
  }
}

void PlainLines::end_open_line() {
  if (open_row_ == 0) return;
  write("\n");
  open_row_ = 0;
}

void PlainLines::complete_row(const Screen& screen, int row) {
  RowState& st = state(row);
  if (is_status_row(screen, row)) {
    if (open_row_ == row) end_open_line();
    st = RowState{{}, true, false};
    return;
  }
  const std::string text = screen.text_of_row(row);
  if (st.typed) {
    // The prompt went out and the terminal echoed the rest.
    st = RowState{text, true, false};
    if (open_row_ == row) open_row_ = 0;
    return;
  }
  if (st.complete && st.written == text) return;
  if (open_row_ == row && text.starts_with(st.written)) {
    write(text.substr(st.written.size()) + "\n");
    open_row_ = 0;
  } else {
    end_open_line();
    write(text + "\n");
  }
  st = RowState{text, true, false};
  const std::string& opening = settings_.score_report_opening;
  if (!opening.empty() && text.starts_with(opening)) score_reported_ = true;
}

void PlainLines::complete_rows_above_cursor(const Screen& screen) {
  for (int r = 1; r < screen.row(); ++r) complete_row(screen, r);
}

void PlainLines::present(const Screen& screen) {
  complete_rows_above_cursor(screen);
  const int row = screen.row();
  const std::string prompt = text_before_cursor(screen);
  if (settings_.show_prompts && !prompt.empty() && !is_status_row(screen, row)) {
    RowState& st = state(row);
    if (open_row_ == row && prompt.starts_with(st.written)) {
      write(prompt.substr(st.written.size()));
    } else if (st.complete && st.written.starts_with(prompt)) {
      flush();  // out already, as the row it was
      return;
    } else {
      end_open_line();
      write(prompt);
    }
    st.written = prompt;
    st.complete = false;
    open_row_ = row;
  }
  flush();
}

void PlainLines::line_taken() {
  typing_echoed_ = !settings_.repeat_typing && open_row_ != 0;
  if (typing_echoed_) {
    // The typist's Return has ended the output line already.
    state(open_row_).typed = true;
    open_row_ = 0;
  }
}

void PlainLines::key_given(int row) {
  if (typing_echoed_) state(row).typed = true;
}

void PlainLines::finish(const Screen& screen) {
  complete_screen(screen);
  end_open_line();
  flush();
}

void PlainLines::complete_screen(const Screen& screen) {
  for (int r = 1; r <= screen_rows; ++r) {
    if (r < screen.row() || !screen.text_of_row(r).empty()) complete_row(screen, r);
  }
}

void PlainLines::before_scroll(const Screen& screen) {
  complete_row(screen, 1);
  std::move(rows_.begin() + 1, rows_.end(), rows_.begin());
  rows_.back() = RowState{};
  if (open_row_ > 0) --open_row_;
}

void PlainLines::before_clear(const Screen& screen) {
  complete_screen(screen);
  end_open_line();
  rows_.fill(RowState{});
  flush();
}

void PlainLines::before_retire(const Screen& screen, int row) {
  complete_row(screen, row);
  state(row) = RowState{};
}

void PlainLines::status_drawn(const Screen& screen, const StatusReport& status) {
  complete_rows_above_cursor(screen);
  const std::string room = trimmed(status.room);
  if (!any_status_ || room != last_room_ || score_reported_) {
    end_open_line();
    write(room + ". Score " + std::to_string(status.score) + ". Moves " +
          std::to_string(status.moves) + ".\n");
  }
  any_status_ = true;
  last_room_ = room;
  score_reported_ = false;
  flush();
}

}  // namespace qv
