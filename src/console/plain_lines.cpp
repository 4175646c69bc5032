/*
 * Builds the game's events into lines of text and writes them to a stream. Text goes in at a
 * cursor, and the lines from first_ on stay held because a page turn goes back and overwrites
 * them. For each line read, present comes first, writing the finished lines and the prompt, then
 * line_taken, which notes whether the prompt's line was ended by the typist. open_ names the line
 * written without its newline, so that complete_line adds only the rest.
 */
#include "console/plain_lines.h"

#include <algorithm>

namespace qv {
namespace {

// How many lines a page turn goes back over: the page's gap and the
// pause's prompt.
constexpr std::size_t page_turn_lines = 2;
// Where the console wraps a line too long for it.
constexpr std::size_t console_columns = 80;

std::string trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

// The rows a line fills on the console, each without its blanks at the
// end, one below the other. A line ended by a line break takes a row
// more when its text fills its last row.
std::string as_rows(std::string_view text, bool ended_by_break) {
  // With 80 characters, a line ended by a break takes 80 / 80 + 1 = 2 rows, the second empty;
  // otherwise it takes 159 / 80 = 1. No text still takes one row.
  const std::size_t rows =
      ended_by_break
          ? text.size() / console_columns + 1
          : std::max<std::size_t>(1, (text.size() + console_columns - 1) / console_columns);
  std::string shown;
  for (std::size_t r = 0; r < rows; ++r) {
    if (r > 0) shown += '\n';
    const std::size_t from = std::min(text.size(), r * console_columns);
    shown += trimmed(text.substr(from, console_columns));
  }
  return shown;
}

}  // namespace

void PlainLines::write(const std::string& text) {
  if (!failed_) out_ << text;
}

void PlainLines::flush() {
  if (failed_) return;
  out_.flush();
  // Failure is looked for only here, after the flush. From then on nothing more is written, and
  // warn_ is not called again.
  if (!out_) {
    failed_ = true;
    if (warn_) warn_();
  }
}

void PlainLines::end_open_line() {
  if (!open_) return;
  write("\n");
  open_.reset();
}

void PlainLines::complete_line(std::size_t n) {
  Line& l = line(n);
  const std::string text = l.joined ? trimmed(l.text) : as_rows(l.text, !l.ended_by_typing);
  if (l.typed) {
    // The prompt went out and the terminal echoed the rest.
    l.written = text;
    l.complete = true;
    l.typed = false;
    if (open_ == n) open_.reset();
    return;
  }
  // A line gone back to by a page turn but left unchanged is not written twice. A changed one is
  // written again whole, unless it extends the open prompt.
  if (l.complete && l.written == text) return;
  if (open_ == n && text.starts_with(l.written)) {
    write(text.substr(l.written.size()) + "\n");
    open_.reset();
  } else {
    end_open_line();
    write(text + "\n");
  }
  l.written = text;
  l.complete = true;
}

void PlainLines::complete_lines_above_cursor() {
  for (std::size_t n = first_; n < cursor_; ++n) complete_line(n);
}

void PlainLines::complete_all() {
  for (std::size_t n = first_; n <= last_line(); ++n) {
    if (n < cursor_ || !trimmed(line(n).text).empty()) complete_line(n);
  }
}

void PlainLines::next_line() {
  ++cursor_;
  column_ = 0;
  if (cursor_ > last_line()) lines_.emplace_back();
  while (cursor_ - first_ > page_turn_lines) {
    complete_line(first_);
    lines_.pop_front();
    ++first_;
  }
}

// The move to the next line is held back: text that comes next joins this line after a single
// blank, while a notice or a typed line calls settle first, which moves on.
void PlainLines::line_wrapped() {
  settle();
  running_on_ = true;
  line(cursor_).joined = true;
}

void PlainLines::settle() {
  if (!running_on_) return;
  running_on_ = false;
  next_line();
}

void PlainLines::text(std::string_view s, ColourRole) {
  Line& l = line(cursor_);
  if (running_on_) {
    running_on_ = false;
    l.text = trimmed(l.text) + ' ';
    column_ = l.text.size();
  }
  if (l.text.size() < column_ + s.size()) l.text.resize(column_ + s.size(), ' ');
  l.text.replace(column_, s.size(), s);
  column_ += s.size();
}

void PlainLines::typed(std::string_view shown) {
  settle();
  text(shown, ColourRole::text);
  line(cursor_).ended_by_typing = true;
  next_line();
}

void PlainLines::answered(char shown) {
  if (!settings_.repeat_typing) return;
  settle();
  text(std::string_view(&shown, 1), ColourRole::text);
  next_line();
}

void PlainLines::notice(NoticeKind kind, std::string_view said) {
  if (kind == NoticeKind::capitals) return;
  settle();
  if (column_ > 0) next_line();
  text(said, ColourRole::text);
  next_line();
}

void PlainLines::page_turned() {
  settle();
  cursor_ = std::max(first_, cursor_ - std::min(cursor_, page_turn_lines));
  column_ = 0;
}

void PlainLines::present() {
  settle();
  complete_lines_above_cursor();
  const std::string prompt = as_rows(line(cursor_).text.substr(0, column_), false);
  if (settings_.show_prompts && !prompt.empty()) {
    Line& l = line(cursor_);
    if (open_ == cursor_ && prompt.starts_with(l.written)) {
      write(prompt.substr(l.written.size()));
    } else if (l.complete && l.written.starts_with(prompt)) {
      flush();  // out already, as the line it was
      return;
    } else {
      end_open_line();
      write(prompt);
    }
    l.written = prompt;
    l.complete = false;
    open_ = cursor_;
  }
  flush();
}

void PlainLines::line_taken() {
  typing_echoed_ = !settings_.repeat_typing && open_.has_value();
  if (typing_echoed_) {
    // The typist's Return has ended the output line already.
    line(*open_).typed = true;
    open_.reset();
  }
}

void PlainLines::finish() {
  settle();
  complete_all();
  end_open_line();
  flush();
}

void PlainLines::clear(bool) {
  settle();
  // Must come before the lines are replaced, as text not yet written would be lost with them.
  complete_all();
  end_open_line();
  lines_.assign(1, Line{});
  first_ = 0;
  cursor_ = 0;
  column_ = 0;
  flush();
}

void PlainLines::score(int, int, int) {
  if (settings_.status_after_score) score_reported_ = true;
}

void PlainLines::status(const StatusReport& status) {
  settle();
  complete_lines_above_cursor();
  const std::string room = trimmed(status.room);
  // A change of score or moves alone writes nothing: after the first status, the room must differ
  // or a score report must have been flagged since the last one.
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
