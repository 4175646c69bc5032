/*
 * Checks the two ways text is scrambled for storage. A word has each byte XORed with one fixed
 * key, while a record of eight lines becomes 600 bytes in which each byte is keyed by the stored
 * byte before it. The tests first compare stored bytes with that rule, then unscramble them and
 * expect the plain text back, so a matching mistake in both directions would still show. The rest
 * covers the edges: padding and cutting of lines, bytes that a stored word may not contain, and
 * stored text of the wrong length.
 */
#include "data/scramble.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace qv {
namespace {

// The cast keeps bytes from 0x80 up at 128 to 255. Where char is signed they would be negative and
// would not equal the XOR of two unsigned values.
unsigned char byte(const std::string& s, int i) {
  return static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
}

// Record lines are numbered from 1, so the first string given becomes lines[1]; lines not given
// stay as RecordLines starts them.
RecordLines lines_of(std::initializer_list<std::string> given) {
  RecordLines lines;
  int k = 1;
  for (const auto& line : given) lines[k++] = line;
  return lines;
}

TEST(ScrambleWord, XorsEveryByteWithTheKeyAndBack) {
  const std::string plain = "a lamp, lit";
  const std::string stored = scramble_word(plain);
  ASSERT_EQ(stored.size(), plain.size());
  for (int i = 0; i < static_cast<int>(plain.size()); ++i) {
    EXPECT_EQ(byte(stored, i), byte(plain, i) ^ scramble_key) << i;
  }
  EXPECT_EQ(unscramble_word(stored), plain);
  EXPECT_EQ(unscramble_word(""), "");
  // Every byte value, at every offset of a word longer than eight bytes.
  std::string every_byte;
  // The counter is an int because it has to reach 256 to end the loop, which an unsigned char
  // cannot.
  for (int c = 0; c < 256; ++c) every_byte.push_back(static_cast<char>(c));
  for (std::size_t from = 0; from < 9; ++from) {
    // Start and length grow together: from 0 takes bytes 0 to 7, and from 8 takes the sixteen
    // bytes 8 to 23.
    const std::string piece = every_byte.substr(from, 8 + from);
    const std::string scrambled = scramble_word(piece);
    for (std::size_t i = 0; i < piece.size(); ++i) {
      EXPECT_EQ(byte(scrambled, static_cast<int>(i)),
                byte(piece, static_cast<int>(i)) ^ scramble_key);
    }
    EXPECT_EQ(unscramble_word(scrambled), piece);
  }
  // Every length, into another place and into the stored bytes' own.
  for (std::size_t n = 0; n <= 20; ++n) {
    const std::string piece = every_byte.substr(100, n);
    const std::string scrambled = scramble_word(piece);
    // Sized before the call, because the function writes through a bare pointer and cannot make
    // the string grow.
    std::string elsewhere(n, '?');
    unscramble_word_into(scrambled, elsewhere.data());
    EXPECT_EQ(elsewhere, piece) << n;
    std::string in_place = scrambled;
    // Source and target are the same bytes here, so each must be read before it is overwritten.
    unscramble_word_into(in_place, in_place.data());
    EXPECT_EQ(in_place, piece) << n;
  }
}

TEST(ScrambleWord, NoPlainAsciiByteScramblesToAQuoteOrLineBreak) {
  std::string every_ascii;
  for (int c = 0; c < 0x80; ++c) every_ascii.push_back(static_cast<char>(c));
  EXPECT_TRUE(word_survives_scrambling(every_ascii));
  for (char c : scramble_word(every_ascii)) {
    EXPECT_GE(static_cast<unsigned char>(c), 0x80);
  }
  // Only 8-bit bytes can: the ones that scramble to '"', CR and LF.
  for (unsigned char bad : {'"', '\r', '\n'}) {
    // XOR undoes itself, so this is the plain byte whose scrambled form is exactly the bad one.
    // The "ok" before it means the check has to look beyond the first byte.
    const std::string plain(1, static_cast<char>(bad ^ scramble_key));
    EXPECT_FALSE(word_survives_scrambling("ok" + plain)) << int(bad);
  }
}

TEST(ScrambleLines, ChainsOverAllSixHundredBytesKeyedByTheStoredByte) {
  const RecordLines plain = lines_of({"AB", "C"});
  const std::string stored = scramble_lines(plain);
  // Eight lines of 75 bytes, whatever the number or length of the lines given.
  ASSERT_EQ(stored.size(), 600u);
  EXPECT_EQ(byte(stored, 0), 'A' ^ scramble_key);
  EXPECT_EQ(byte(stored, 1), 'B' ^ byte(stored, 0));
  EXPECT_EQ(byte(stored, 2), ' ' ^ byte(stored, 1));  // blank padding is chained too
  // The chain runs on from line 1 into line 2 without a reset.
  EXPECT_EQ(byte(stored, 75), 'C' ^ byte(stored, 74));
  EXPECT_EQ(byte(stored, 599), ' ' ^ byte(stored, 598));
}

TEST(ScrambleLines, UnscramblesToEightLinesOfSeventyFive) {
  const std::string long_line(90, 'x');
  const RecordLines plain = lines_of({"The hall is draughty.", "", long_line});
  const RecordLines back = unscramble_lines(scramble_lines(plain));
  // The text has 21 characters, and 54 blanks bring it to 75.
  EXPECT_EQ(back[1], "The hall is draughty." + std::string(54, ' '));
  EXPECT_EQ(back[2], std::string(75, ' '));
  EXPECT_EQ(back[3], std::string(75, 'x'));  // cut at 75
  for (int k = 4; k <= 8; ++k) EXPECT_EQ(back[k], std::string(75, ' '));
}

TEST(ScrambleLines, EveryRecordStartsAFreshChain) {
  // The same lines always store the same bytes, so a record unscrambles the
  // same whatever was read before it.
  const RecordLines plain = lines_of({"one", "two"});
  EXPECT_EQ(scramble_lines(plain), scramble_lines(plain));
  const std::string stored = scramble_lines(plain);
  (void)unscramble_lines(scramble_lines(lines_of({"something else"})));
  EXPECT_EQ(unscramble_lines(stored), unscramble_lines(stored));
  EXPECT_EQ(unscramble_lines(stored)[2].substr(0, 3), "two");
}

TEST(ScrambleLines, EveryByteValueSurvivesTheRoundTrip) {
  RecordLines plain;
  for (int k = 1; k <= 8; ++k) {
    // Each line is exactly 75 long, so nothing is padded or cut and the result can equal the
    // input. The 600 numbers k * 75 + i are consecutive and 7 is odd, so every value from 0 to 255
    // occurs; the first is 525 % 256 = 13.
    for (int i = 0; i < 75; ++i) plain[k].push_back(static_cast<char>((k * 75 + i) * 7 % 256));
  }
  EXPECT_EQ(unscramble_lines(scramble_lines(plain)), plain);
}

TEST(ScrambleLines, RefusesStoredTextOfTheWrongLength) {
  // One byte short of 600, and below it one byte over.
  EXPECT_THROW(unscramble_lines(std::string(599, 'a')), std::invalid_argument);
  EXPECT_THROW(unscramble_lines(std::string(601, 'a')), std::invalid_argument);
}

}  // namespace
}  // namespace qv
