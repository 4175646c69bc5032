#include "console/keyboard.h"

namespace qv {

Key ScriptedKeyboard::read_key() {
  if (pos_ >= bytes_.size()) throw InputExhausted{};
  const auto byte = static_cast<unsigned char>(bytes_[pos_++]);
  switch (byte) {
    case '\n':
    case '\r':
      return Key{key_return};
    case 8:
    case 127:
      return Key{key_backspace};
    case 0: {
      if (pos_ >= bytes_.size()) throw InputExhausted{};
      const auto second = static_cast<unsigned char>(bytes_[pos_++]);
      return Key{0, second};
    }
    default:
      return Key{byte};
  }
}

}  // namespace qv
