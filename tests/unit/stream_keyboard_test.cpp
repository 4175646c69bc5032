#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "console/keyboard.h"

namespace qv {
namespace {

using namespace std::string_literals;

// Every key of `keys`, until the keyboard says there are none left.
template <typename Board>
std::vector<Key> all_keys(Board& keyboard) {
  std::vector<Key> keys;
  try {
    for (;;) keys.push_back(keyboard.read_key());
  } catch (const InputExhausted&) {
  }
  return keys;
}

// The bytes written into a pipe whose writing end is then closed.
std::vector<Key> keys_through_a_pipe(const std::string& bytes) {
  int ends[2];
  if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
  EXPECT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(ends[1]);
  StreamKeyboard keyboard(ends[0]);
  std::vector<Key> keys = all_keys(keyboard);
  ::close(ends[0]);
  return keys;
}

bool same_keys(const std::vector<Key>& a, const std::vector<Key>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].code != b[i].code || a[i].second != b[i].second) return false;
  }
  return true;
}

// Read from a descriptor a buffer at a time, a stream gives the keys the
// same bytes give from memory, across the buffer's edges too.
TEST(StreamKeyboard, GivesTheKeysAScriptGives) {
  const std::string long_stream = [] {
    std::string keys;
    for (int i = 0; i < 5000; ++i) keys += "look\r\b\x7f\0H"s;
    return keys;
  }();
  for (const std::string& bytes :
       {""s, "n\r"s, "a\nb\rc\bd\x7f"s, "\0H\0"s, "\xe9\x01 ~"s, long_stream}) {
    ScriptedKeyboard script(bytes);
    const std::vector<Key> expected = all_keys(script);
    EXPECT_TRUE(same_keys(keys_through_a_pipe(bytes), expected)) << bytes.size() << " bytes";
  }
  EXPECT_EQ(keys_through_a_pipe(long_stream).size(), 5000u * 8u);
}

// Given a handler, the end of the keys calls it in place of throwing, once
// each time a key is wanted (a handler that ends the run never returns; one
// that does return leaves the keys ended as by default). A lone NUL, half
// a two-character key, ends them too.
TEST(ScriptedKeyboard, EndsTheKeysThroughItsHandler) {
  for (const std::string& bytes : {""s, "\0"s}) {
    ScriptedKeyboard script(bytes);
    int ends = 0;
    script.when_keys_end([&] { ++ends; });
    EXPECT_THROW(script.read_key(), InputExhausted);
    EXPECT_THROW(script.read_key(), InputExhausted);
    EXPECT_EQ(ends, 2) << bytes.size() << " bytes";
  }
  struct RunEnded {};
  ScriptedKeyboard script("x");
  script.when_keys_end([] { throw RunEnded{}; });
  EXPECT_EQ(script.read_key().code, 'x');
  EXPECT_THROW(script.read_key(), RunEnded);
}

}  // namespace
}  // namespace qv
