// The escape sequences a terminal sends for keys it has no single code
// for: cursor and function keys in every common dialect (xterm, VT220,
// rxvt, the Linux console, tmux and screen), and Alt with a key.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "console/keyboard.h"

namespace qv {

inline constexpr char escape_byte = '\x1b';

// How far the bytes after an Escape go as one key.
struct EscapeRead {
  // False while the bytes so far could still grow into a longer sequence.
  bool complete = false;
  // The bytes taken, the Escape included; later ones belong to other keys.
  std::size_t length = 0;
  // The key meant, as a two-character key; none for a sequence the game
  // has no use for (Alt with a key, an unknown code), which is dropped
  // whole.
  std::optional<Key> key;
};

// Reads `bytes`, which begin with an Escape. An Escape followed by a
// control character is the Escape key alone; one with nothing after it
// yet is incomplete (the caller waits a moment, then drops it).
EscapeRead read_escape(std::string_view bytes);

}  // namespace qv
