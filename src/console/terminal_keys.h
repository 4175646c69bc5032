// Turning what ncurses reads into the game's keys.
#pragma once

#include <optional>

#include "console/keyboard.h"

namespace qv {

// Enter (LF, CR, the keypad's Enter) is Return; the Backspace key, DEL and
// Ctrl-H are Backspace; cursor and function keys become two-character keys
// with the second code a PC keyboard gives them. Bytes above 127 (pieces of
// non-ASCII characters) give nothing.
std::optional<Key> key_from_curses(int code);

}  // namespace qv
