#include "data/item_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace qv {
namespace {

// Numbers as files write them and as they might be mistyped: each reads
// to its value, or faults with the reason, whichever way it is read.
TEST(ItemReader, ReadsNumbersOrNamesTheFault) {
  struct Case {
    const char* text;
    int value;          // when it reads
    const char* fault;  // otherwise, the start of the fault
  };
  const Case cases[] = {
      {"5", 5, nullptr},
      {"+5,", 5, nullptr},
      {"-0\r\n", 0, nullptr},
      {"  7  ,", 7, nullptr},
      {"0000001", 1, nullptr},
      {"32767", 32767, nullptr},
      {"-32768\n", -32768, nullptr},
      {"32768", 0, "expected a number from -32768 to 32767, found \"32768\""},
      {"-99999999", 0, "expected a number from -32768 to 32767"},
      {"12a", 0, "expected a number, found \"12a\""},
      {"1 2", 0, "expected a number, found \"1 2\""},
      {"-", 0, "expected a number, found \"-\""},
      {",", 0, "expected a number, found an empty item"},
      {"", 0, "expected a number, found end of file"},
  };
  for (const Case& c : cases) {
    ItemReader in(c.text);
    try {
      const num value = in.read_number();
      EXPECT_EQ(c.fault, nullptr) << c.text;
      EXPECT_EQ(value, c.value) << c.text;
    } catch (const ItemFault& fault) {
      ASSERT_NE(c.fault, nullptr) << c.text << ": " << fault.what();
      EXPECT_EQ(std::string(fault.what()).rfind(c.fault, 0), 0u) << c.text << ": " << fault.what();
    }
  }
}

// Strings of 8-bit bytes (as scrambled text is) of every length, and plain
// ones: each reads up to its closing quote, or faults where a line or the
// file ends first, wherever in a word of eight bytes that falls.
TEST(ItemReader, ReadsStringsOrNamesTheFault) {
  struct Case {
    std::string text;
    std::string value;  // when it reads
    const char* fault;  // otherwise, the fault
  };
  std::vector<Case> cases = {
      {"\"\"", "", nullptr},
      {"\"a lamp\",", "a lamp", nullptr},
      {"\"a \\ b\"\r\n", "a \\ b", nullptr},
      {"\"plain\ntext\"", "", "expected a closing double quote, found a line end"},
      {"\"no end", "", "expected a closing double quote, found end of file"},
      {"\"ab\"x", "", "expected a comma or a line end, found \"x\""},
      {"lamp", "", "expected a string in double quotes, found \"lamp\""},
  };
  for (std::size_t n = 0; n <= 17; ++n) {
    const std::string high(n, '\xC1');
    cases.push_back({"\"" + high + "\",1", high, nullptr});
    cases.push_back({"\"" + high + "\"", high, nullptr});
    cases.push_back(
        {"\"" + high + "\r\n\xC1\"", "", "expected a closing double quote, found a line end"});
    cases.push_back(
        {"\"" + high + "\xC1\n\"", "", "expected a closing double quote, found a line end"});
    cases.push_back({"\"" + high, "", "expected a closing double quote, found end of file"});
    cases.push_back({"\"" + high + "a\"", high + "a", nullptr});
  }
  for (const Case& c : cases) {
    ItemReader in(c.text);
    try {
      const std::string_view value = in.read_string();
      EXPECT_EQ(c.fault, nullptr) << c.text;
      EXPECT_EQ(value, c.value) << c.text;
    } catch (const ItemFault& fault) {
      ASSERT_NE(c.fault, nullptr) << c.text << ": " << fault.what();
      EXPECT_EQ(std::string(fault.what()), c.fault) << c.text;
    }
  }
}

// After a number, the next item starts past its separator and line end.
TEST(ItemReader, AfterANumberTheNextItemFollows) {
  ItemReader in("12 ,-3\r\n\"word\",4");
  EXPECT_EQ(in.read_number(), 12);
  EXPECT_EQ(in.read_number(), -3);
  EXPECT_EQ(in.read_string(), "word");
  EXPECT_EQ(in.line(), 2);
  EXPECT_EQ(in.read_number(), 4);
}

// A fault names its line whichever way the lines end: LF, CR LF or CR
// alone (as an old editor writes them), empty lines counted.
TEST(ItemReader, AFaultNamesItsLineWhateverTheLineEnds) {
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    const std::string text = "1" + end + "2," + end + end + "3" + end + "x";
    ItemReader in(text);
    EXPECT_EQ(in.read_number(), 1);
    EXPECT_EQ(in.read_number(), 2);
    EXPECT_EQ(in.read_number(), 3);
    EXPECT_EQ(in.line(), 4);
    EXPECT_THROW(in.read_number(), ItemFault);
    EXPECT_EQ(in.line(), 5) << "line ends of " << end.size() << " bytes";
  }
}

}  // namespace
}  // namespace qv
