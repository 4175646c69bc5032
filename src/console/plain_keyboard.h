// The keyboard of the plain line mode: whole lines from a stream (a pipe,
// a file, a terminal in its ordinary line mode), given to the game key by
// key, so the line editor's rules apply to them as to typing.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/plain_lines.h"

namespace qv {

class PlainKeyboard : public Keyboard {
 public:
  // Every follower writes what is complete before each line is read;
  // `out` first, which the player reads: once it cannot be written, the
  // program ends (KeyboardClosed, 1).
  PlainKeyboard(std::istream& in, PlainLines& out, std::vector<PlainLines*> more_followers = {})
      : in_(in), out_(out), followers_(std::move(more_followers)) {
    followers_.insert(followers_.begin(), &out);
  }

  // The next key of the current line, Return at its end; then the next
  // line. At the end of the input the program ends (KeyboardClosed, 0).
  Key read_key() override;
  // The first character of the next line (Return for an empty line); the
  // rest of that line is dropped.
  Key read_answer_key() override;

 private:
  void take_line();

  std::istream& in_;
  const PlainLines& out_;
  std::vector<PlainLines*> followers_;
  std::string line_;
  std::size_t pos_ = 0;
  bool line_pending_ = false;  // keys of line_ (and its Return) still to give
};

// The line as keys: a CR before the line's end dropped, the escape
// sequences a terminal sends for cursor and function keys, and for Alt
// with a key, left out, capitals taken as lower case and a tab as a blank.
std::string plain_input_line(std::string raw);

}  // namespace qv
