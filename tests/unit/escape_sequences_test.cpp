/*
 * Checks how read_escape reads bytes that begin with an Escape. Each table row gives the bytes and
 * the reading expected of them; the one test body calls read_escape once per row and compares
 * whether the sequence is whole, how many bytes it takes and which key it stands for. A sequence
 * can be whole and still give no key; its length then says how much input is dropped.
 */
#include "console/escape_sequences.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qv {
namespace {

struct EscapeCase {
  const char* what;
  std::string bytes;
  bool complete;
  // Bytes used up, the Escape included, which can be fewer than given: "\x1b[Dlook" holds 7 bytes
  // and reads 3, leaving the four of "look".
  std::size_t length;
  std::optional<Key> key;  // none: dropped whole
};

// GoogleTest finds this through the argument's namespace, so it must stay in the namespace of
// EscapeCase.
void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << c.what;
}

class EscapeSequences : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeSequences, ReadAsOneKeyOrDroppedWhole) {
  const EscapeCase& c = GetParam();
  const EscapeRead read = read_escape(c.bytes);
  EXPECT_EQ(read.complete, c.complete);
  // The length and key of an unfinished sequence are not compared, so the 0 and nullopt in those
  // rows are fillers.
  if (!c.complete) return;
  EXPECT_EQ(read.length, c.length);
  // Has to end the test on a mismatch, since the lines below dereference read.key on the strength
  // of c.key alone.
  ASSERT_EQ(read.key.has_value(), c.key.has_value());
  if (c.key) {
    EXPECT_EQ(read.key->code, c.key->code);
    EXPECT_EQ(read.key->second, c.key->second);
  }
}

// A key without a character: code is 0 and the second value tells which key it is. The keypad rows
// give a character as the code instead, as in Key{'7'}.
Key two(int second) {
  return Key{0, second};
}

// Where Return breaks a sequence, the length stops short of it: "\x1b[1\r" has 4 bytes and reads
// 3, so the Return is left to be read next. Function keys count on from key_f1, F5 being key_f1 +
// 4.
INSTANTIATE_TEST_SUITE_P(
    Keys, EscapeSequences,
    testing::Values(
        // Home and End as the terminals send them.
        EscapeCase{"Home, VT220 and tmux", "\x1b[1~", true, 4, two(key_home)},
        EscapeCase{"End, VT220 and tmux", "\x1b[4~", true, 4, two(key_end)},
        EscapeCase{"Home, xterm", "\x1b[H", true, 3, two(key_home)},
        EscapeCase{"End, xterm", "\x1b[F", true, 3, two(key_end)},
        EscapeCase{"Home, xterm's application mode", "\x1bOH", true, 3, two(key_home)},
        EscapeCase{"End, xterm's application mode", "\x1bOF", true, 3, two(key_end)},
        EscapeCase{"Home, rxvt", "\x1b[7~", true, 4, two(key_home)},
        EscapeCase{"End, rxvt", "\x1b[8~", true, 4, two(key_end)},
        EscapeCase{"Home with Ctrl, rxvt", "\x1b[7^", true, 4, two(key_home)},
        // The other editing and cursor keys.
        EscapeCase{"Delete", "\x1b[3~", true, 4, two(key_delete)},
        EscapeCase{"Left", "\x1b[D", true, 3, two(key_left)},
        EscapeCase{"Right in application mode", "\x1bOC", true, 3, two(key_right)},
        EscapeCase{"Up", "\x1b[A", true, 3, two(key_up)},
        EscapeCase{"Left with Ctrl is Left", "\x1b[1;5D", true, 6, two(key_left)},
        EscapeCase{"PageUp", "\x1b[5~", true, 4, two(key_page_up)},
        EscapeCase{"PageDown with Shift", "\x1b[6;2~", true, 6, two(key_page_down)},
        // Function keys: known, the editor ignores them.
        EscapeCase{"F1, xterm", "\x1bOP", true, 3, two(key_f1)},
        EscapeCase{"F5, VT220", "\x1b[15~", true, 5, two(key_f1 + 4)},
        EscapeCase{"F6, VT220", "\x1b[17~", true, 5, two(key_f1 + 5)},
        EscapeCase{"F12, VT220", "\x1b[24~", true, 5, two(key_f12)},
        EscapeCase{"F1, Linux console", "\x1b[[A", true, 4, two(key_f1)},
        EscapeCase{"F3 with Shift, xterm", "\x1b[1;2R", true, 6, two(key_f1 + 2)},
        // The keypad in its application mode.
        EscapeCase{"keypad Enter", "\x1bOM", true, 3, Key{key_return}},
        EscapeCase{"keypad 7", "\x1bOw", true, 3, Key{'7'}},
        // Dropped whole.
        EscapeCase{"Alt-x", "\x1bx", true, 2, std::nullopt},
        EscapeCase{"Alt-Backspace", "\x1b\x7f", true, 2, std::nullopt},
        EscapeCase{"Alt-Up", "\x1b\x1b[A", true, 4, std::nullopt},
        EscapeCase{"an unknown numbered key", "\x1b[99~", true, 5, std::nullopt},
        EscapeCase{"the start of a paste", "\x1b[200~", true, 6, std::nullopt},
        EscapeCase{"an unknown final", "\x1b[2J", true, 4, std::nullopt},
        EscapeCase{"Escape before Return is Escape alone", "\x1b\r", true, 1, std::nullopt},
        EscapeCase{"a sequence broken by Return", "\x1b[1\r", true, 3, std::nullopt},
        // Later bytes are keys of their own.
        EscapeCase{"bytes after the sequence", "\x1b[Dlook", true, 3, two(key_left)},
        // Not yet whole.
        EscapeCase{"Escape alone so far", "\x1b", false, 0, std::nullopt},
        EscapeCase{"the introducer so far", "\x1b[", false, 0, std::nullopt},
        EscapeCase{"parameters so far", "\x1b[1;5", false, 0, std::nullopt},
        EscapeCase{"application mode so far", "\x1bO", false, 0, std::nullopt},
        EscapeCase{"Linux console so far", "\x1b[[", false, 0, std::nullopt},
        EscapeCase{"two Escapes so far", "\x1b\x1b", false, 0, std::nullopt}));

}  // namespace
}  // namespace qv
