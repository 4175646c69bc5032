// The screen model as a stream of plain lines: no cursor movement, no
// colours, no escape codes. Each row is written once, when it is complete,
// in its final form; a row written over after it went out (the key pause's
// prompt) goes out again with its new text. Serves the plain line mode on
// standard output and the transcript file.
#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "console/screen.h"

namespace qv {

struct PlainLinesSettings {
  // Before input, write the row the cursor is on so far (the ">" prompt,
  // "Enter save name >") and flush, so whoever reads knows to type.
  bool show_prompts = true;
  // Repeat typed lines as the editor shows them. Off where a terminal has
  // already echoed them; the game's own echo is then left out.
  bool repeat_typing = true;
  // A line that begins with this is the score report, after which the
  // status line is written whether or not the room changed.
  std::string score_report_opening;
};

class PlainLines : public ScreenWatcher {
 public:
  PlainLines(std::ostream& out, PlainLinesSettings settings)
      : out_(out), settings_(std::move(settings)) {}

  // Called once, when writing first fails; nothing more is written after.
  void on_write_failure(std::function<void()> warn) { warn_ = std::move(warn); }
  bool failed() const { return failed_; }

  // Before the program waits for input: everything complete so far, then
  // the prompt, flushed.
  void present(const Screen& screen);
  // A line of input was read. A key of it is given while the cursor stands
  // in `row`.
  void line_taken();
  void key_given(int row);
  // At the end of the program: the rest, and a final line break.
  void finish(const Screen& screen);

  void before_scroll(const Screen& screen) override;
  void before_clear(const Screen& screen) override;
  void before_retire(const Screen& screen, int row) override;
  void status_drawn(const Screen& screen, const StatusReport& status) override;

 private:
  struct RowState {
    std::string written;  // what went out for this row so far
    bool complete = false;
    bool typed = false;  // holds typing a terminal has echoed already
  };

  void complete_row(const Screen& screen, int row);
  void complete_rows_above_cursor(const Screen& screen);
  // Every row above the cursor, and any other holding text not yet out.
  void complete_screen(const Screen& screen);
  void write(const std::string& text);
  void end_open_line();
  void flush();
  RowState& state(int row) { return rows_[static_cast<std::size_t>(row - 1)]; }

  std::ostream& out_;
  PlainLinesSettings settings_;
  std::array<RowState, screen_rows> rows_{};
  int open_row_ = 0;            // the row written in part, the output mid-line; 0: none
  bool typing_echoed_ = false;  // the line being given was echoed by the terminal
  bool score_reported_ = false;
  std::string last_room_;
  bool any_status_ = false;
  bool failed_ = false;
  std::function<void()> warn_;
};

}  // namespace qv
