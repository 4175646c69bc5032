// What was said this game, kept row by row from the output events as the
// console showed it, for the terminal to page back through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "console/output_events.h"
#include "console/screen.h"

namespace qv {

class Scrollback : public OutputListener {
 public:
  // A long game says a few thousand rows; beyond this the oldest go.
  static constexpr std::size_t default_row_limit = 20000;

  explicit Scrollback(std::size_t row_limit = default_row_limit) : row_limit_(row_limit) {}

  void text(std::string_view s, ColourRole role) override;
  void line_end() override { end_line(); }
  void paragraph_end() override { end_line(); }
  void line_wrapped() override { end_line(); }
  void prompt(PromptKind kind) override;
  void key_echoed(char shown) override;
  void key_rubbed_out() override;
  void line_edited(std::string_view shown, std::size_t cursor) override;
  void typed(std::string_view shown) override;
  void page_turned() override;
  void clear(bool below_status) override;

  // Whether the game waits for a command, where PageUp pages back.
  bool at_command_prompt() const { return at_command_prompt_; }

  // The rows kept, oldest first, ending with the rows of the line being
  // written (the prompt and what is typed at it).
  std::size_t row_count() const;
  ScreenRow row(std::size_t n) const;

 private:
  void end_line();
  void add(std::string_view s, int fg);
  void retype(std::string_view shown);
  std::size_t open_rows() const;
  // Row `n` of the line being written, over what stood there before.
  ScreenRow open_row(std::size_t n) const;

  std::size_t row_limit_;
  std::deque<ScreenRow> rows_;  // the rows above the cursor's
  // After a page turn, the rows from the cursor's down that the next
  // lines write over: what they do not cover still shows.
  std::deque<ScreenRow> under_;
  // The line being written, its characters and their colours.
  std::string line_;
  std::basic_string<std::uint8_t> line_fgs_;
  std::size_t typing_from_ = 0;  // where the typed part of line_ begins
  bool at_command_prompt_ = false;
};

}  // namespace qv
