/*
 * Checks the text a Transcript makes of the Screen it is attached to: the rows that have left the
 * screen, a separator, then the rows still on it, with their colours on request. Attaching comes
 * before the writing, so that rows cleared or scrolled away are caught. With streaming, the rows
 * gone go to a file and only the rest comes from format().
 */
#include "console/transcript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/screen.h"

namespace qv {
namespace {

std::string blank_rows(int n) {
  return std::string(n, '\n');
}

TEST(Transcript, RowsGoneThenSeparatorThenTheFinalScreen) {
  Screen screen;
  Transcript transcript;
  transcript.attach(screen);
  screen.write("before the clear   ");
  screen.clear();
  for (int i = 1; i <= 26; ++i) {
    screen.write("row " + std::to_string(i) + "  ");
    screen.new_line();
  }
  screen.write("at the end");

  // The clear sends off all 25 rows, 24 of them blank. The line ends after rows 25 and 26 each
  // scroll once, so rows 1 and 2 go and 3 to 26 stay above the last line.
  std::string expected = "before the clear\n" + blank_rows(24) + "row 1\nrow 2\n";
  expected += "==== screen ====\n";
  for (int i = 3; i <= 26; ++i) expected += "row " + std::to_string(i) + "\n";
  expected += "at the end\n";
  EXPECT_EQ(transcript.format(screen, false), expected);
}

TEST(Transcript, AttrsFollowEveryFinalRowAsHexDigits) {
  Screen screen;
  Transcript transcript;
  transcript.attach(screen);
  screen.set_colour(14, 6);
  screen.write("ab");
  screen.set_colour(3, 0);
  screen.write("c");

  const std::string text = transcript.format(screen, true);
  std::string expected = "==== screen ====\nabc\n";
  // Colour 14 is the digit e; the 77 cells never written keep the default 7 on 0.
  expected += "fg:ee3" + std::string(77, '7') + "\n";
  expected += "bg:660" + std::string(77, '0') + "\n";
  for (int r = 2; r <= screen_rows; ++r) {
    expected += "\nfg:" + std::string(80, '7') + "\nbg:" + std::string(80, '0') + "\n";
  }
  EXPECT_EQ(text, expected);
}

TEST(Transcript, KeepsTheBytesOfARowAsWritten) {
  Screen screen;
  Transcript transcript;
  transcript.attach(screen);
  screen.write(" \t lead and \xe9 ");
  // The separator and its line end take 17 bytes, so the row starts at offset 17; only its last
  // blank is cut.
  EXPECT_EQ(transcript.format(screen, false).substr(17, 14), " \t lead and \xe9\n");
}

// Streamed, the rows gone are written in batches as they go (flush()
// writes the last), byte for byte as the kept transcript would show them,
// and format() starts at the separator: for a few rows and for many
// batches of them.
TEST(Transcript, StreamsTheRowsGoneAsTheyGo) {
  for (const int lines : {30, 2000}) {
    SCOPED_TRACE(lines);
    const auto play = [lines](Screen& screen) {
      screen.write(" \t lead and \xe9  ");
      screen.new_line();
      for (int i = 1; i <= lines; ++i) {
        // Lengths run from 3 to 90, so some lines pass column 80, and every second one is all
        // blanks.
        screen.write(
            std::string(static_cast<std::size_t>((i - 1) % 30 * 3 + 3), i % 2 ? 'x' : ' '));
        screen.new_line();
      }
      screen.clear();
    };
    Screen kept_screen;
    Transcript kept;
    kept.attach(kept_screen);
    play(kept_screen);

    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = ::open_memstream(&buffer, &size);
    ASSERT_NE(out, nullptr);
    Screen streamed_screen;
    Transcript streamed;
    streamed.stream_to(out);
    streamed.attach(streamed_screen);
    play(streamed_screen);
    streamed.flush();
    // The stream's buffer and size are sure to be current only after a flush or close, and the
    // buffer is then ours to free.
    std::fclose(out);
    const std::string rows(buffer, size);
    std::free(buffer);

    const std::string whole = kept.format(kept_screen, false);
    const std::string tail = streamed.format(streamed_screen, false);
    EXPECT_EQ(rows + tail, whole);
    EXPECT_EQ(tail.rfind("==== screen ====\n", 0), 0u);
  }
}

}  // namespace
}  // namespace qv
