// The output every part of the game prints through, and the ways of
// waiting for the player outside the command line. It says what the game
// says as events (console/output_events.h) to every listener; the screen
// model is one of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/keyboard.h"
#include "console/output_events.h"

namespace qv {

class Output {
 public:
  explicit Output(Keyboard& keyboard) : keyboard_(keyboard) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // The listener must outlive the output or never hear from it again.
  void add_listener(OutputListener& listener) { listeners_.push_back(&listener); }

  void print_text(std::string_view s);
  void print_line(std::string_view s = {});
  // A line of a paragraph that runs on in the next (line_wrapped).
  void print_running_line(std::string_view s);
  // A sign position (blank or "-"), the digits, then one blank.
  void print_number(int n);
  void set_role(ColourRole role);
  void text_colour() { set_role(ColourRole::text); }
  // The column the next character goes to, from 1, as on an 80-column
  // console.
  int column() const;

  void clear_screen() { clear(false); }
  // Clears for play: the text starts below the status line.
  void clear_below_status() { clear(true); }
  void show_status(std::string_view room, int score, int moves);
  void report_score(int score, int max_score, int moves);
  void game_over(int score, int max_score);
  void bell();
  // The editor's steps (console/line_editor.h).
  void ask(PromptKind kind);
  void echo_key(char shown);
  void rub_out_key();
  void show_line_edit(std::string_view shown, std::size_t cursor);
  void typed(std::string_view shown);
  void notice(NoticeKind kind, std::string_view text);
  void notice_gone();

  // Discards keys until Return arrives.
  void wait_for_return(PromptKind kind = PromptKind::hit_return);
  // Returns the next key typed after the question was shown, as a
  // one-character string; a key that cannot be a command character (a
  // two-character key, a control or non-ASCII byte) gives an empty string.
  std::string wait_for_key(PromptKind kind = PromptKind::single_key);
  // The pause between pages: blank line, prompt in the key-prompt colours,
  // wait for Return; the next page then begins over the prompt and gap.
  void key_pause(std::string_view prompt);

  Keyboard& keyboard() { return keyboard_; }

 private:
  template <typename Event>
  void tell(Event event) {
    for (OutputListener* l : listeners_) event(*l);
  }
  void end_line();
  void clear(bool below_status);
  // A new line begins: nothing on it yet.
  void forget_line();

  Keyboard& keyboard_;
  std::vector<OutputListener*> listeners_;
  ColourRole role_ = ColourRole::text;
  std::size_t line_length_ = 0;  // characters on the current line so far
  bool line_has_text_ = false;   // anything but blanks
};

// The number as print_number writes it, for messages built as strings.
std::string number_text(int n);
// The same written at `at`, which has room for number_text_room characters;
// returns where it ends. Allocates nothing, for text drawn every pass.
inline constexpr std::size_t number_text_room = 12;
char* write_number_text(int n, char* at);

}  // namespace qv
