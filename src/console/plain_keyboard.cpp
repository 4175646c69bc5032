#include "console/plain_keyboard.h"

#include "console/escape_sequences.h"

namespace qv {
namespace {

// Speech input and screen readers' keyboards send capitals and tabs that
// the console's player would not type: here they mean lower case and a
// blank.
char plain_key(char c) {
  if (c == '\t') return ' ';
  if (is_capital(c)) return static_cast<char>(c - 'A' + 'a');
  return c;
}

Key key_of(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte == 8 || byte == 127) return Key{key_backspace};
  return Key{byte};
}

}  // namespace

std::string plain_input_line(std::string raw) {
  if (!raw.empty() && raw.back() == '\r') raw.pop_back();
  std::string keys;
  for (std::size_t i = 0; i < raw.size();) {
    if (raw[i] != escape_byte) {
      keys.push_back(plain_key(raw[i++]));
      continue;
    }
    // The terminal's own line editing has had its keys; any that reach
    // the line are dropped whole, and so is a sequence the line cuts off.
    const EscapeRead read = read_escape(std::string_view(raw).substr(i));
    i = read.complete ? i + read.length : raw.size();
  }
  return keys;
}

void PlainKeyboard::take_line() {
  for (PlainLines* f : followers_) f->present();
  if (out_.failed()) throw KeyboardClosed{1};
  std::string raw;
  if (!std::getline(in_, raw) && raw.empty()) throw KeyboardClosed{0};
  line_ = plain_input_line(std::move(raw));
  pos_ = 0;
  line_pending_ = true;
  for (PlainLines* f : followers_) f->line_taken();
}

Key PlainKeyboard::read_key() {
  if (!line_pending_) take_line();
  if (pos_ < line_.size()) return key_of(line_[pos_++]);
  line_pending_ = false;
  return Key{key_return};
}

Key PlainKeyboard::read_answer_key() {
  take_line();
  line_pending_ = false;
  if (line_.empty()) return Key{key_return};
  return key_of(line_.front());
}

}  // namespace qv
