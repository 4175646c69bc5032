// The game's output as a stream of plain lines: no cursor movement, no
// colours, no escape codes. Each line is written once, when it is
// complete, in its final form; a line a page turn writes over after it
// went out (the key pause's prompt) goes out again with its new text.
// Serves the plain line mode on standard output and the transcript file.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "console/output_events.h"

namespace qv {

struct PlainLinesSettings {
  // Before input, write the line so far (the ">" prompt, "Enter save name
  // >") and flush, so whoever reads knows to type.
  bool show_prompts = true;
  // Repeat typed lines and the keys that answer a question as the editor
  // shows them. Off where a terminal has already echoed them; the game's
  // own echo is then left out.
  bool repeat_typing = true;
  // After a score report the status line is written whether or not the
  // room changed.
  bool status_after_score = true;
};

class PlainLines : public OutputListener {
 public:
  PlainLines(std::ostream& out, PlainLinesSettings settings) : out_(out), settings_(settings) {}

  // Called once, when writing first fails; nothing more is written after.
  void on_write_failure(std::function<void()> warn) { warn_ = std::move(warn); }
  bool failed() const { return failed_; }

  // Before the program waits for a line of input: everything complete so
  // far, then the prompt, flushed.
  void present();
  // A line of input was read.
  void line_taken();
  // At the end of the program: the rest, and a final line break.
  void finish();

  void text(std::string_view s, ColourRole role) override;
  void line_end() override {
    settle();
    next_line();
  }
  void paragraph_end() override {
    settle();
    next_line();
  }
  // The next text goes on the same line after a blank: a paragraph is one
  // line, which a braille display or a window of any width wraps itself.
  void line_wrapped() override;
  void typed(std::string_view shown) override;
  // With repeat_typing, the key on a line of its own, as a typed line is.
  void answered(char shown) override;
  // A line of its own; the capitals notice is the console's alone.
  void notice(NoticeKind kind, std::string_view text) override;
  void page_turned() override;
  void status(const StatusReport& status) override;
  void score(int score, int max_score, int moves) override;
  void clear(bool below_status) override;

 private:
  // A line as the console shows it, and what went out of it so far.
  struct Line {
    std::string text;     // as shown, blanks at the end included
    std::string written;  // what went out for this line so far
    bool complete = false;
    bool typed = false;            // holds typing a terminal has echoed already
    bool ended_by_typing = false;  // the editor ends a line without a row to spare
    bool joined = false;           // a paragraph's lines joined: written whole, not as rows
  };

  Line& line(std::size_t n) { return lines_[n - first_]; }
  std::size_t last_line() const { return first_ + lines_.size() - 1; }
  void next_line();
  // A paragraph's line waiting for more ends here after all.
  void settle();
  void complete_line(std::size_t n);
  void complete_lines_above_cursor();
  // Every line above the cursor, and any other holding text not yet out.
  void complete_all();
  void write(const std::string& text);
  void end_open_line();
  void flush();

  std::ostream& out_;
  PlainLinesSettings settings_;
  // The two lines above the cursor's (a page turn writes over them), the
  // cursor's line, and any below it; numbered from the first line shown.
  std::deque<Line> lines_{1};
  std::size_t first_ = 0;            // the number of lines_.front()
  std::size_t cursor_ = 0;           // the cursor's line
  std::size_t column_ = 0;           // where in it the next character goes, from 0
  std::optional<std::size_t> open_;  // the line written in part, the output mid-line
  bool typing_echoed_ = false;       // the line being given was echoed by the terminal
  bool running_on_ = false;          // the cursor's line waits for the rest of its paragraph
  bool score_reported_ = false;
  std::string last_room_;
  bool any_status_ = false;
  bool failed_ = false;
  std::function<void()> warn_;
};

}  // namespace qv
