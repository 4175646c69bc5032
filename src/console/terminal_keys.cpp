/*
 * Codes with a plain meaning are settled first, then ASCII passes through unchanged, and what
 * remains from KEY_MIN up is looked up in a table of second codes.
 */
#include "console/terminal_keys.h"

#include <curses.h>

namespace qv {
namespace {

int second_code(int code) {
  switch (code) {
    case KEY_UP:
      return 72;
    case KEY_DOWN:
      return 80;
    case KEY_LEFT:
      return 75;
    case KEY_RIGHT:
      return 77;
    case KEY_HOME:
      return 71;
    case KEY_END:
      return 79;
    case KEY_PPAGE:
      return 73;
    case KEY_NPAGE:
      return 81;
    case KEY_IC:
      return 82;
    case KEY_DC:
      return 83;
    case KEY_BTAB:
      return 15;
    case KEY_F(11):
      return 133;
    case KEY_F(12):
      return 134;
    default:
      break;
  }
  // F1 gives 59 and F10 gives 68; F11 and F12 do not continue this run, so they have cases of
  // their own.
  if (code >= KEY_F(1) && code <= KEY_F(10)) return 59 + (code - KEY_F(1));
  return 0;
}

}  // namespace

std::optional<Key> key_from_curses(int code) {
  switch (code) {
    case '\n':
    case '\r':
    case KEY_ENTER:
      return Key{key_return};
    case KEY_BACKSPACE:
    case 127:
    case 8:
      return Key{key_backspace};
    case 0:
      return Key{0, 3};  // Ctrl-@ is a two-character key on a PC
    default:
      break;
  }
  if (code > 0 && code < 128) return Key{code};
  if (code < KEY_MIN) return std::nullopt;  // ERR and the high bytes
  // A curses key missing from the table still counts as a key, with second code 0.
  return Key{0, second_code(code)};
}

}  // namespace qv
