// The output helpers every part of the game prints through, and the two
// ways of waiting for the player outside the command line.
#pragma once

#include <string>
#include <string_view>

#include "console/keyboard.h"
#include "console/screen.h"

namespace qv {

// Colour roles (foreground, background).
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

class Output {
 public:
  Output(Screen& screen, Keyboard& keyboard) : screen_(screen), keyboard_(keyboard) {}

  void print_text(std::string_view s);
  void print_line(std::string_view s = {});
  // A sign position (blank or "-"), the digits, then one blank.
  void print_number(int n);
  void set_colour(int fg, int bg) { screen_.set_colour(fg, bg); }
  void text_colour() { screen_.set_colour(colours::text_fg, colours::text_bg); }
  void clear_screen() { screen_.clear(); }

  // Discards keys until Return arrives.
  void wait_for_return();
  // Returns the next key typed after the question was shown, as a
  // one-character string; a key that cannot be a command character (a
  // two-character key, a control or non-ASCII byte) gives an empty string.
  std::string wait_for_key();
  // The pause between pages: blank line, prompt in the key-prompt colours,
  // wait for Return, then the cursor goes back to the blank line so the next
  // page overwrites prompt and gap.
  void key_pause(std::string_view prompt);

  Screen& screen() { return screen_; }
  Keyboard& keyboard() { return keyboard_; }

 private:
  Screen& screen_;
  Keyboard& keyboard_;
};

// The number as print_number writes it, for messages built as strings.
std::string number_text(int n);

}  // namespace qv
