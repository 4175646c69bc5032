#include "console/line_editor.h"

namespace qv {
namespace {

bool is_digit(int code) {
  return code >= '0' && code <= '9';
}

char shown(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The ignore rules, tested in order. A key refused on a full line rings the
// bell.
bool refused(Output& out, const Key& key, const std::string& line, bool digits_only) {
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
    out.bell();
    return true;
  }
  return false;
}

void add_key(Output& out, std::string& line, char c) {
  out.echo_key(shown(c));
  line.push_back(c);
}

void remove_key(Output& out, std::string& line) {
  line.pop_back();
  out.rub_out_key();
}

// Rubs out the shown line and types `wanted` in its place, as if typed.
void replace_line(Output& out, std::string& line, const std::string& wanted) {
  while (!line.empty()) remove_key(out, line);
  for (const char c : wanted.substr(0, max_line_length)) add_key(out, line, c);
}

// Up goes one line further back, Down one nearer, and Down past the
// newest leaves an empty line. `back` counts lines back, 0 for none.
bool recall(Output& out, const Key& key, const LineHistory& history, std::size_t& back,
            std::string& line) {
  if (key.is(key_up)) {
    if (back < history.size()) replace_line(out, line, history.back(++back));
    return true;
  }
  if (key.is(key_down)) {
    if (back == 0) return true;  // a line being typed afresh stays
    --back;
    replace_line(out, line, back > 0 ? history.back(back) : std::string());
    return true;
  }
  return false;
}

std::string shown_line(const std::string& line) {
  std::string text = line;
  for (char& c : text) c = shown(c);
  return text;
}

}  // namespace

std::string edit_line(Output& out, PromptKind kind, bool digits_only, const LineHistory* history) {
  Keyboard& keyboard = out.keyboard();
  std::string line;
  std::size_t back = 0;
  out.ask(kind);
  for (;;) {
    const Key key = keyboard.read_key();
    if (history != nullptr && !digits_only && recall(out, key, *history, back, line)) continue;
    if (refused(out, key, line, digits_only)) continue;
    if (key.code == key_return) {
      out.typed(shown_line(line));
      return line;
    }
    if (key.code == key_backspace) {
      remove_key(out, line);
      continue;
    }
    add_key(out, line, static_cast<char>(key.code));
  }
}

}  // namespace qv
