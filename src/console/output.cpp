/*
 * Sends the game's text to the screen and takes the player's replies that need no line editing.
 */
#include "console/output.h"

#include <cstdlib>

namespace qv {

std::string number_text(int n) {
  std::string text = n < 0 ? "-" : " ";
  // Widened first, because the absolute value of the lowest int does not fit an int.
  text += std::to_string(std::abs(static_cast<long long>(n)));
  text += ' ';
  return text;
}

void Output::print_text(std::string_view s) {
  screen_.write(s);
}

void Output::print_line(std::string_view s) {
  screen_.write(s);
  screen_.new_line();
}

void Output::print_number(int n) {
  screen_.write(number_text(n));
}

void Output::wait_for_return() {
  while (keyboard_.read_key().code != key_return) {
  }
}

std::string Output::wait_for_key() {
  keyboard_.discard_typeahead();
  const Key key = keyboard_.read_answer_key();
  if (key.two_character() || !is_printable(key.code)) return {};
  return std::string(1, static_cast<char>(key.code));
}

void Output::key_pause(std::string_view prompt) {
  print_line();
  set_colour(colours::key_prompt_fg, colours::key_prompt_bg);
  print_line(prompt);
  // From row 8, the blank line and a one-row prompt lead to row 10, and 10 - 2 goes back to 8.
  const int row_after = screen_.row();
  wait_for_return();
  text_colour();
  screen_.move_to(row_after - 2, 1);
}

}  // namespace qv
