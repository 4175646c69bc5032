#include "console/line_editor.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qv {
namespace {

constexpr std::string_view capitals_notice = "Commands are typed in lower case - is Caps Lock on?";
constexpr std::string_view cut_notice = "Only the first 75 characters of that line were read.";

bool is_digit(int code) {
  return code >= '0' && code <= '9';
}

// The line as shown, in room of its own: it is at most max_line_length
// long, and shown once a line, so it needs no string.
class ShownLine {
 public:
  explicit ShownLine(std::string_view line)
      : n_(std::min(line.size(), static_cast<std::size_t>(max_line_length))) {
    std::transform(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(n_), chars_.begin(),
                   shown_key);
  }
  operator std::string_view() const { return {chars_.data(), n_}; }

 private:
  std::array<char, max_line_length> chars_;
  std::size_t n_;
};

// The line being typed and where the cursor stands in it: 0 before the
// first character, the line's length after the last. Only the command
// prompt moves it off the end.
struct Edit {
  std::string line;
  std::size_t cursor = 0;
  bool at_end() const { return cursor == line.size(); }
};

// A character typed at the end of a line with room for it: most keys are,
// and none of the rules below would refuse one or take it otherwise, so
// it goes in at once.
bool plain_key(const Key& key, const Edit& e, bool digits_only) {
  return key.code > ' ' && key.code <= '~' && !is_capital(key.code) && !digits_only && e.at_end() &&
         e.line.size() < static_cast<std::size_t>(max_line_length);
}

enum class Refusal { none, ignored, line_full };

// The ignore rules, tested in order. A blank may not go in at the start of
// the line, and a line of blanks is as empty.
Refusal refusal(const Key& key, const Edit& e, bool digits_only) {
  const int code = key.code;
  const bool enter = code == key_return;
  const bool backspace = code == key_backspace;
  if (digits_only && !is_digit(code) && !enter && !backspace && code != 'l' && code != 'q' &&
      code != 's') {
    return Refusal::ignored;
  }
  if (is_capital(code)) return Refusal::ignored;
  // Every two-character key too: its first code is 0.
  if (!is_printable(code) && !enter && !backspace) return Refusal::ignored;
  if ((code == ' ' || backspace) && e.cursor == 0) return Refusal::ignored;
  if (enter && e.line.find_first_not_of(' ') == std::string::npos) return Refusal::ignored;
  if (e.line.size() >= static_cast<std::size_t>(max_line_length) && !backspace && !enter) {
    return Refusal::line_full;
  }
  return Refusal::none;
}

// Shows the whole line again with the cursor where it now stands.
void show(Output& out, const Edit& e) {
  out.show_line_edit(ShownLine(e.line), e.cursor);
}

void move_to_end(Output& out, Edit& e) {
  if (e.at_end()) return;
  e.cursor = e.line.size();
  show(out, e);
}

void add_key(Output& out, Edit& e, char c) {
  out.echo_key(shown_key(c));
  e.line.push_back(c);
  e.cursor = e.line.size();
}

void remove_key(Output& out, Edit& e) {
  e.line.pop_back();
  e.cursor = e.line.size();
  out.rub_out_key();
}

// Rubs out the shown line and types `wanted` in its place, as if typed.
void replace_line(Output& out, Edit& e, const std::string& wanted) {
  move_to_end(out, e);
  while (!e.line.empty()) remove_key(out, e);
  for (const char c : wanted.substr(0, max_line_length)) add_key(out, e, c);
}

// Up goes one line further back, Down one nearer, and Down past the
// newest leaves an empty line. `back` counts lines back, 0 for none.
bool recall(Output& out, const Key& key, const LineHistory& history, std::size_t& back, Edit& e) {
  if (key.is(key_up)) {
    if (back < history.size()) replace_line(out, e, history.back(++back));
    return true;
  }
  if (key.is(key_down)) {
    if (back == 0) return true;  // a line being typed afresh stays
    --back;
    replace_line(out, e, back > 0 ? history.back(back) : std::string());
    return true;
  }
  return false;
}

void erase_at(Edit& e, std::size_t at) {
  e.line.erase(at, 1);
  e.cursor = at;
}

// Taking characters out from the start may leave blanks there ("open" out
// of "open door", to type "shut" in its place); they go at Enter, as a
// line never begins with one.
void drop_leading_blanks(Output& out, Edit& e) {
  const std::size_t leading = e.line.find_first_not_of(' ');
  if (leading == 0) return;
  e.line.erase(0, leading);
  e.cursor = e.line.size();
  show(out, e);
}

// The keys that move within the line or change it away from its end, at
// the command prompt. True when the key was one of them.
bool edit_within(Output& out, const Key& key, Edit& e) {
  const std::size_t before = e.cursor;
  const std::size_t length = e.line.size();
  if (key.is(key_left)) {
    if (e.cursor > 0) --e.cursor;
  } else if (key.is(key_right)) {
    if (!e.at_end()) ++e.cursor;
  } else if (key.is(key_home)) {
    e.cursor = 0;
  } else if (key.is(key_end)) {
    e.cursor = e.line.size();
  } else if (key.is(key_delete)) {
    if (!e.at_end()) erase_at(e, e.cursor);
  } else if (key.code == key_clear_line) {
    e.line.clear();
    e.cursor = 0;
  } else {
    return false;
  }
  if (e.cursor != before || e.line.size() != length) show(out, e);
  return true;
}

// What the editor has told the player of this line beyond its echo.
struct Told {
  bool capitals = false;      // once a line
  bool notice_up = false;     // the capitals notice is showing
  bool refused_full = false;  // a key was refused on a full line
};

// The first capital refused in a line rings the bell and shows the
// capitals notice, which goes at the next key.
void refuse_capital(Output& out, Told& told) {
  if (told.capitals) return;
  told.capitals = true;
  told.notice_up = true;
  out.bell();
  out.notice(NoticeKind::capitals, capitals_notice);
}

}  // namespace

std::string edit_line(Output& out, PromptKind kind, bool digits_only, const LineHistory* history) {
  Keyboard& keyboard = out.keyboard();
  const bool moving = kind == PromptKind::command && !digits_only;
  Edit e;
  Told told;
  std::size_t back = 0;
  out.ask(kind);
  for (;;) {
    const Key key = keyboard.read_key();
    if (told.notice_up) {
      out.notice_gone();
      told.notice_up = false;
    }
    if (plain_key(key, e, digits_only)) {
      add_key(out, e, static_cast<char>(key.code));
      continue;
    }
    if (is_capital(key.code)) {
      refuse_capital(out, told);
      continue;
    }
    if (history != nullptr && !digits_only && recall(out, key, *history, back, e)) continue;
    if (moving && edit_within(out, key, e)) continue;
    const Refusal refused = refusal(key, e, digits_only);
    if (refused == Refusal::line_full) {
      out.bell();
      told.refused_full = true;
    }
    if (refused != Refusal::none) continue;
    if (key.code == key_return) {
      drop_leading_blanks(out, e);
      move_to_end(out, e);
      out.typed(ShownLine(e.line));
      // Said where the bell is not heard, as in the plain line mode.
      if (told.refused_full && e.line.size() == static_cast<std::size_t>(max_line_length)) {
        out.notice(NoticeKind::line_cut, cut_notice);
      }
      return e.line;
    }
    if (key.code == key_backspace) {
      if (e.at_end()) {
        remove_key(out, e);
      } else {
        erase_at(e, e.cursor - 1);
        show(out, e);
      }
      continue;
    }
    const char c = static_cast<char>(key.code);
    if (e.at_end()) {
      add_key(out, e, c);
    } else {
      e.line.insert(e.cursor++, 1, c);
      show(out, e);
    }
  }
}

}  // namespace qv
