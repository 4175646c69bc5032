// The word-at-a-time scans over text against their byte-at-a-time
// meaning, for every length around the eight-byte steps and a byte of
// interest at every place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/printable.h"
#include "console/trailing_blanks.h"

namespace qv {
namespace {

std::size_t trimmed_one_by_one(const std::string& s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return n;
}

bool printable_one_by_one(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

TEST(TextScan, TrailingBlanksAndOddBytesAreFoundWhereverTheyStand) {
  // Bytes a scan by words could take for others: a blank's neighbours,
  // the edges of the printable range, and a byte with its top bit set.
  const char odd_bytes[] = {'\0', '\x1f', '!', '\x7e', '\x7f', '\x80', '\xff', 'a'};
  for (std::size_t length = 0; length <= 26; ++length) {
    const std::string blanks(length, ' ');
    EXPECT_EQ(trimmed_length(blanks), 0u) << length;
    EXPECT_TRUE(shows_as_itself(blanks)) << length;
    for (std::size_t at = 0; at < length; ++at) {
      for (const char odd : odd_bytes) {
        std::string s = blanks;
        s[at] = odd;
        SCOPED_TRACE("length " + std::to_string(length) + ", byte " +
                     std::to_string(static_cast<unsigned char>(odd)) + " at " + std::to_string(at));
        EXPECT_EQ(trimmed_length(s), trimmed_one_by_one(s));
        EXPECT_EQ(shows_as_itself(s), printable_one_by_one(s));
        std::string text(length, 'x');
        text[at] = odd;
        EXPECT_EQ(shows_as_itself(text), printable_one_by_one(text));
      }
    }
  }
}

}  // namespace
}  // namespace qv
