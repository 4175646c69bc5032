#include "console/line_editor.h"

#include "console/output.h"

namespace qv {
namespace {

bool is_digit(int code) {
  return code >= '0' && code <= '9';
}

// One column left; from column 1 onto the last column of the row above, so
// a line that wrapped past column 80 can be walked back.
void step_left(Screen& screen) {
  if (screen.col() > 1) {
    screen.move_to(screen.row(), screen.col() - 1);
  } else if (screen.row() > 1) {
    screen.move_to(screen.row() - 1, screen_cols);
  }
}

// The block cursor: a blank in the cursor colours. The screen cursor ends
// just right of it, in the typing colours.
void draw_block(Screen& screen) {
  screen.set_colour(colours::cursor_fg, colours::cursor_bg);
  screen.put_char(' ');
  screen.set_colour(colours::typed_fg, colours::typed_bg);
}

// The ignore rules, tested in order. A key refused on a full line rings the
// bell.
bool refused(Screen& screen, const Key& key, const std::string& line, bool digits_only) {
  const int code = key.code;
  const bool enter = code == key_return;
  const bool backspace = code == key_backspace;
  if (digits_only && !is_digit(code) && !enter && !backspace && code != 'l' && code != 'q' &&
      code != 's') {
    return true;
  }
  if (code >= 'A' && code <= 'Z') return true;
  // Every two-character key too: its first code is 0.
  if (!is_printable(code) && !enter && !backspace) return true;
  if ((code == ' ' || backspace) && line.empty()) return true;
  if (enter && line.empty()) return true;
  if (line.size() >= static_cast<std::size_t>(max_line_length) && !backspace && !enter) {
    screen.bell();
    return true;
  }
  return false;
}

void finish_line(Screen& screen) {
  step_left(screen);
  screen.put_char(' ');  // erases the block, in the typing colours
  screen.set_colour(colours::text_fg, colours::text_bg);
  // A block in column 80 has already taken the cursor to the next row.
  if (screen.col() != 1) screen.new_line();
}

void rub_out(Screen& screen) {
  step_left(screen);
  step_left(screen);
  draw_block(screen);
  screen.set_colour(colours::text_fg, colours::text_bg);
  screen.put_char(' ');  // over the old block
  screen.set_colour(colours::typed_fg, colours::typed_bg);
  step_left(screen);
}

void echo(Screen& screen, char c) {
  step_left(screen);
  screen.put_char(' ');
  step_left(screen);
  screen.put_char(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  draw_block(screen);
}

// Rubs out the shown line and types `wanted` in its place, as if typed.
void replace_line(Screen& screen, std::string& line, const std::string& wanted) {
  while (!line.empty()) {
    line.pop_back();
    rub_out(screen);
  }
  for (const char c : wanted.substr(0, max_line_length)) {
    echo(screen, c);
    line.push_back(c);
  }
}

// Up goes one line further back, Down one nearer, and Down past the
// newest leaves an empty line. `back` counts lines back, 0 for none.
bool recall(Screen& screen, const Key& key, const LineHistory& history, std::size_t& back,
            std::string& line) {
  if (key.is(key_up)) {
    if (back < history.size()) replace_line(screen, line, history.back(++back));
    return true;
  }
  if (key.is(key_down)) {
    if (back == 0) return true;  // a line being typed afresh stays
    --back;
    replace_line(screen, line, back > 0 ? history.back(back) : std::string());
    return true;
  }
  return false;
}

}  // namespace

std::string edit_line(Screen& screen, Keyboard& keyboard, bool digits_only,
                      const LineHistory* history) {
  std::string line;
  std::size_t back = 0;
  draw_block(screen);
  for (;;) {
    const Key key = keyboard.read_key();
    if (history != nullptr && !digits_only && recall(screen, key, *history, back, line)) continue;
    if (refused(screen, key, line, digits_only)) continue;
    if (key.code == key_return) {
      finish_line(screen);
      return line;
    }
    if (key.code == key_backspace) {
      line.pop_back();
      rub_out(screen);
      continue;
    }
    const char c = static_cast<char>(key.code);
    echo(screen, c);
    line.push_back(c);
  }
}

}  // namespace qv
