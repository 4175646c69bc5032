// The one rule for what a byte of text shows as, in every mode: plain
// printable ASCII as itself, NUL as a blank and any other control or
// non-ASCII byte as "?", so no escape sequence from a world file reaches a
// terminal, a transcript or a pipe.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace qv {

inline char shown_byte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte == 0) return ' ';
  if (byte < 32 || byte > 126) return '?';
  return c;
}

inline bool shows_as_itself(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return shown_byte(c) == c; });
}

inline std::string shown_text(std::string_view s) {
  std::string shown(s);
  std::transform(shown.begin(), shown.end(), shown.begin(), shown_byte);
  return shown;
}

}  // namespace qv
