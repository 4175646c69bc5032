// The record a --transcript file keeps of each run: its header and its
// keys read back as written, whatever the keys, among the game's lines.
#include "programs/run_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/recording_keyboard.h"

namespace qv {
namespace {

std::vector<RecordedRun> read_back(const std::string& text) {
  return read_recorded_runs(text);
}

std::string run_text(std::uint32_t seed, const std::string& world, const std::string& game,
                     const std::string& keys) {
  return run_header_text({"quorvane 1.0", "2027-01-02T21:30:00Z", seed, world}) + game +
         run_keys_text(keys);
}

TEST(RunRecord, KeysOfEveryKindReadBackAsWritten) {
  std::string every_byte;
  for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
  const std::vector<std::string> cases = {
      "",
      "\n",
      "\n\nlook\ntake lamp\nq\ny\n",
      "b",                                // a last key with no Return after it
      "look \n",                          // a blank before the Return
      "say \\x41\\\\\n",                  // the record's own escapes, typed
      "n\x7fs\b\n",                       // Backspace both ways
      std::string("\0H\0P", 4),           // Up and Down
      "|\n====\n==== End of run ====\n",  // the record's own marks, typed
      every_byte,
  };
  for (const std::string& keys : cases) {
    const auto runs = read_back(run_text(7, "/w", "The Front Drive\n>LOOK\n", keys));
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_TRUE(runs[0].keys.has_value());
    EXPECT_EQ(*runs[0].keys, keys);
  }
}

TEST(RunRecord, TheHeaderGivesTheSeedAndTheWorld) {
  const auto runs = read_back(run_text(4294967295u, "/srv/a world", "", "\n"));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].seed, 4294967295u);
  EXPECT_EQ(runs[0].world, "/srv/a world");
}

// Runs follow each other; one that never ended (the program killed) has
// no keys, and a copy through mail (CR LF) reads as the original.
TEST(RunRecord, RunsAreReadInOrderAndAnUnendedOneHasNoKeys) {
  std::string text = "lines from before transcripts had headers\n" +
                     run_text(1, "/a", "one\n", "look\n") +
                     run_header_text({"quorvane 1.0", "2027-01-02T21:31:00Z", 2, "/b"}) +
                     "killed here\n" + run_text(3, "/c", "three\n", "\n\nq\ny\n");
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& t : {text, crlf}) {
    const auto runs = read_back(t);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].keys, "look\n");
    EXPECT_FALSE(runs[1].keys.has_value());
    EXPECT_EQ(runs[1].seed, 2u);
    EXPECT_EQ(runs[2].keys, "\n\nq\ny\n");
    EXPECT_EQ(runs[2].world, "/c");
  }
}

// A record spoilt by hand is no record: the run counts as unended.
TEST(RunRecord, ASpoiltRecordIsNone) {
  std::string text = run_text(1, "/a", "", "look\n");
  text.replace(text.find("|look"), 5, "look");
  EXPECT_FALSE(read_back(text).at(0).keys.has_value());
  text = run_text(1, "/a", "", "look\n");
  text.replace(text.find("|look"), 5, "|\\q");
  EXPECT_FALSE(read_back(text).at(0).keys.has_value());
}

// Every key a keyboard can give comes back the same from the key stream
// the recording makes of it.
TEST(RecordingKeyboard, TheKeyStreamPlaysTheSameKeys) {
  std::vector<Key> keys = {
      Key{key_return}, Key{key_backspace}, Key{0, key_up}, Key{0, 3}, Key{0, 0}, Key{0, 134},
      Key{'a'},        Key{'~'},           Key{' '},       Key{9},    Key{27},   Key{200}};
  class Given : public Keyboard {
   public:
    explicit Given(std::vector<Key> keys) : keys_(std::move(keys)) {}
    Key read_key() override { return keys_.at(next_++); }

   private:
    std::vector<Key> keys_;
    std::size_t next_ = 0;
  } given(keys);
  RecordingKeyboard recording(given);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    i % 2 ? recording.read_answer_key() : recording.read_key();
  }
  ScriptedKeyboard replayed(recording.keys());
  for (const Key& k : keys) {
    const Key got = replayed.read_key();
    EXPECT_EQ(got.code, k.code);
    EXPECT_EQ(got.second, k.second);
  }
  EXPECT_TRUE(replayed.exhausted());
}

}  // namespace
}  // namespace qv
