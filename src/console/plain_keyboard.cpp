#include "console/plain_keyboard.h"

namespace qv {
namespace {

constexpr char escape = '\x1b';

bool ends_sequence(char c) {
  return c >= '@' && c <= '~';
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
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != escape) {
      keys.push_back(raw[i]);
      continue;
    }
    // ESC [ ... final, or ESC O final: one key the editor would ignore.
    if (i + 1 < raw.size() && (raw[i + 1] == '[' || raw[i + 1] == 'O')) {
      i += 2;
      while (i < raw.size() && !ends_sequence(raw[i])) ++i;
    }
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
