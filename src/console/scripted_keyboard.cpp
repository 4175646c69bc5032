/*
 * Decodes bytes into keys with one function for both keyboards, which differ in where next_byte
 * gets its bytes. StreamKeyboard refills its buffer from the descriptor only once it is used up.
 */
#include <unistd.h>

#include <cerrno>

#include "console/keyboard.h"

namespace qv {
namespace {

// One key from a byte stream; `keys.next_byte()` gives -1 at its end.
template <typename Stream>
Key decode_key(Stream& keys) {
  const int byte = keys.next_byte();
  switch (byte) {
    case -1:
      keys.keys_ended();
    case '\n':
    case '\r':
      return Key{key_return};
    case 8:
    case 127:
      return Key{key_backspace};
    case 0: {
      const int second = keys.next_byte();
      if (second < 0) keys.keys_ended();
      return Key{0, second};
    }
    default:
      return Key{byte};
  }
}

}  // namespace

Key ScriptedKeyboard::read_key() {
  return decode_key(*this);
}

Key StreamKeyboard::read_key() {
  return decode_key(*this);
}

int StreamKeyboard::next_byte_read() {
  while (pos_ == len_ && !ended_) {
    if (output_ != nullptr && std::ferror(output_)) {
      ended_ = true;
      break;
    }
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    // A signal interrupted the read before any byte came, so it is tried again rather than taken
    // as the end.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got < 0) read_error_ = errno;
      ended_ = true;
    } else {
      pos_ = 0;
      len_ = static_cast<std::size_t>(got);
    }
  }
  if (pos_ == len_) return -1;
  // Through unsigned char, byte 0xFF gives 255 and not -1, which means the end.
  return static_cast<unsigned char>(buffer_[pos_++]);
}

}  // namespace qv
