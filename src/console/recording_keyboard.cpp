/*
 * Turns a key into the one or two bytes RecordingKeyboard appends; a two-character key starts with
 * NUL.
 */
#include "console/recording_keyboard.h"

namespace qv {

std::string key_stream_bytes(const Key& key) {
  if (key.two_character()) return {'\0', static_cast<char>(key.second & 0xFF)};
  if (key.code == key_return) return "\n";
  if (key.code == key_backspace) return "\b";
  return std::string(1, static_cast<char>(key.code & 0xFF));
}

}  // namespace qv
