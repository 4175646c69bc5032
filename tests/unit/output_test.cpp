#include "console/output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/screen_renderer.h"
#include "screen_output.h"

namespace qv {
namespace {

using namespace std::string_literals;

TEST(PrintNumber, HasASignPositionAndATrailingBlank) {
  struct Case {
    int n;
    const char* text;
  };
  for (const Case c : {Case{0, " 0 "}, Case{5, " 5 "}, Case{-3, "-3 "}, Case{500, " 500 "},
                       Case{-32768, "-32768 "}}) {
    Screen screen;
    ScriptedKeyboard keyboard("");
    test::ScreenOutput drawn(screen, keyboard);
    Output& out = drawn.out;
    out.print_text("You have scored");
    out.print_number(c.n);
    out.print_text("out of");
    EXPECT_EQ(screen.text_of_row(1), "You have scored"s + c.text + "out of") << c.n;
    EXPECT_EQ(number_text(c.n), c.text);
  }
}

// Text from a world's files may hold any byte; every mode shows what the
// terminal shows: control and non-ASCII bytes as "?", NUL as a blank.
TEST(PrintText, ShowsOnlyPrintableASCII) {
  struct Case {
    std::string text;
    const char* shown;
  };
  const Case cases[] = {
      {"\x1b]0;pwned\x07Hall", "?]0;pwned?Hall"},
      {"\x1b[2J\x1b"
       "c",
       "?[2J?c"},
      {"caf\xc3\xa9 \x7f\xff", "caf?? ??"},
      {"a\0b\tc\rd"s, "a b?c?d"},
      {"Plain text, left alone.", "Plain text, left alone."},
  };
  for (const Case& c : cases) {
    Screen screen;
    ScriptedKeyboard keyboard("");
    test::ScreenOutput drawn(screen, keyboard);
    drawn.out.print_text(c.text);
    EXPECT_EQ(screen.text_of_row(1), c.shown) << c.shown;
    EXPECT_EQ(drawn.out.column(), static_cast<int>(c.text.size()) + 1) << c.shown;
  }
  Screen screen;
  ScriptedKeyboard keyboard("");
  test::ScreenOutput drawn(screen, keyboard);
  drawn.out.show_status("The \x1b[31mRed\x1b[0m Room", 5, 7);
  EXPECT_EQ(screen.text_of_row(1).rfind(" The ?[31mRed?[0m Room", 0), 0u) << screen.text_of_row(1);
}

// The same rule for a byte anywhere in a long line: lines of the world's
// text are checked several bytes at a time.
TEST(PrintText, EveryByteShowsTheSameAtEveryPlaceInALine) {
  for (int b = 0; b < 256; ++b) {
    const char shown = b == 0 ? ' ' : (b < 32 || b > 126) ? '?' : static_cast<char>(b);
    for (const std::size_t at : {0, 3, 7, 8, 12, 15, 16, 23}) {
      std::string text(24, 'a');
      text[at] = static_cast<char>(b);
      std::string expected(24, 'a');
      expected[at] = shown;
      Screen screen;
      ScriptedKeyboard keyboard("");
      test::ScreenOutput drawn(screen, keyboard);
      drawn.out.print_text(text);
      ASSERT_EQ(screen.text_of_row(1), expected.substr(0, expected.find_last_not_of(' ') + 1))
          << "byte " << b << " at " << at;
    }
  }
}

struct PauseCase {
  const char* what;
  int start_row;   // where the page ends, cursor in column 1
  int prompt_row;  // where "Hit RETURN." stands once the pause is over
  int resume_row;  // where the next page begins
  // Rows handed to the row sink while the pause scrolls.
  int rows_gone;
};

// Names the case in the test's name.
void PrintTo(const PauseCase& c, std::ostream* os) {
  *os << c.what;
}

class KeyPause : public testing::TestWithParam<PauseCase> {};

TEST_P(KeyPause, TheNextPageBeginsOnTheBlankLineAboveThePrompt) {
  const PauseCase& c = GetParam();
  Screen screen;
  int gone = 0;
  screen.set_row_sink([&](const ScreenRow&) { ++gone; });
  ScriptedKeyboard keyboard("x \0H\r"s);  // only Return ends the pause
  test::ScreenOutput drawn(screen, keyboard);
  Output& out = drawn.out;
  out.text_colour();
  screen.move_to(c.start_row, 1);
  out.key_pause("Hit RETURN.");

  EXPECT_EQ(screen.text_of_row(c.prompt_row), "Hit RETURN.");
  EXPECT_EQ(screen.cell(c.prompt_row, 1).fg, colours::key_prompt_fg);
  EXPECT_EQ(screen.row(), c.resume_row);
  EXPECT_EQ(screen.col(), 1);
  EXPECT_EQ(screen.fg(), colours::text_fg);
  EXPECT_EQ(screen.bg(), colours::text_bg);
  EXPECT_EQ(gone, c.rows_gone);
  EXPECT_TRUE(keyboard.exhausted());

  out.print_line("Second page.");
  EXPECT_EQ(screen.text_of_row(c.resume_row), "Second page.");
}

// From row 25 both the blank line and the prompt scroll: two rows go, the prompt stands on 24 and
// the next page starts on 23.
INSTANTIATE_TEST_SUITE_P(Rows, KeyPause,
                         testing::Values(PauseCase{"mid screen", 10, 11, 10, 0},
                                         PauseCase{"prompt on row 24", 23, 24, 23, 0},
                                         PauseCase{"prompt scrolls once", 24, 24, 23, 1},
                                         PauseCase{"blank and prompt scroll", 25, 24, 23, 2}));

TEST(Output, WaitForKeyGivesCommandCharactersOnly) {
  Screen screen;
  ScriptedKeyboard keyboard("y\0K\x1b\xe9"s);
  test::ScreenOutput drawn(screen, keyboard);
  Output& out = drawn.out;
  EXPECT_EQ(out.wait_for_key(), "y");
  EXPECT_EQ(out.wait_for_key(), "");  // a cursor key
  EXPECT_EQ(out.wait_for_key(), "");  // Escape
  EXPECT_EQ(out.wait_for_key(), "");  // not ASCII
  EXPECT_THROW(out.wait_for_key(), InputExhausted);
}

}  // namespace
}  // namespace qv
