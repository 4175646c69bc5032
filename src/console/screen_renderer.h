// The screen model as a renderer of the game's output: every event drawn
// onto the 80 x 25 cells exactly as a text console shows it.
#pragma once

#include <cstddef>
#include <optional>

#include "console/output_events.h"
#include "console/screen.h"
#include "console/status_line.h"

namespace qv {

// Colours (foreground, background) of the roles and of what only the
// screen draws.
namespace colours {
inline constexpr int text_fg = 3, text_bg = 0;      // all game text
inline constexpr int prompt_fg = 9, prompt_bg = 0;  // the ">" prompt
inline constexpr int typed_fg = 12, typed_bg = 0;   // typed text
inline constexpr int cursor_fg = 0, cursor_bg = 7;  // the block cursor
inline constexpr int status_fill_fg = 0, status_fill_bg = 6;
inline constexpr int status_fg = 14, status_bg = 6;
inline constexpr int key_prompt_fg = 11, key_prompt_bg = 0;
inline constexpr int final_fg = 7, final_bg = 0;  // left at the end
}  // namespace colours

struct Colours {
  int fg;
  int bg;
};

// The colours text of each role is drawn in.
Colours colours_of(ColourRole role);

class ScreenRenderer : public OutputListener {
 public:
  explicit ScreenRenderer(Screen& screen) : screen_(screen) {}

  void role(ColourRole role) override;
  void text(std::string_view s, ColourRole role) override;
  void line_end() override { screen_.new_line(); }
  void paragraph_end() override { screen_.new_line(); }
  void line_wrapped() override { screen_.new_line(); }
  void prompt(PromptKind kind) override;
  void key_echoed(char shown) override;
  void key_rubbed_out() override;
  void line_edited(std::string_view shown, std::size_t cursor) override;
  void typed(std::string_view shown) override;
  void page_turned() override;
  void status(const StatusReport& status) override;
  void clear(bool below_status) override;
  void bell() override { screen_.bell(); }
  // The capitals notice stands over the status row until it goes; the
  // others the console says with the bell alone.
  void notice(NoticeKind kind, std::string_view text) override;
  void notice_gone() override;

 private:
  Screen& screen_;
  // The line being typed: its length, and the block's place in it.
  std::size_t edit_length_ = 0;
  std::size_t edit_cursor_ = 0;
  std::optional<ScreenRow> under_notice_;  // the status row a notice covers
  StatusLine status_line_;
};

}  // namespace qv
