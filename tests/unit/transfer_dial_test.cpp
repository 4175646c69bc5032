// The dial: reading the number typed, and turning it to the combination.
#include <gtest/gtest.h>

#include "parser/command_route.h"
#include "parser/typed_number.h"
#include "transfer/transfer.h"
#include "transfer_fixture.h"

namespace qv::transfer_test {
namespace {

// The zero flag tells a plain 0, or text with no number at its start, from a fraction that merely
// rounds to 0: "0.000" and "zero" set it, "0.4" and ".5" do not. Halves go to the even neighbour,
// so 2.5 gives 2 and 3.5 gives 4. Reading stops at the first character that cannot continue the
// number, as in "12abc" or "4 37", and a space after the sign leaves no number at all.
TEST(TransferTypedNumber, ReadsADecimalAtTheStart) {
  struct Row {
    const char* text;
    bool zero;
    std::int64_t value;
  };
  const Row rows[] = {
      {"437", false, 437},     {"  437", false, 437},
      {"+12", false, 12},      {"-5", false, -5},
      {"2.5", false, 2},       {"3.5", false, 4},
      {"-2.5", false, -2},     {"-3.5", false, -4},
      {"2.51", false, 3},      {"2.49", false, 2},
      {"437.", false, 437},    {".5", false, 0},
      {"0.4", false, 0},       {"0", true, 0},
      {"0.000", true, 0},      {"zero", true, 0},
      {"", true, 0},           {"-", true, 0},
      {"12abc", false, 12},    {"1e3", false, 1},
      {"- 5", true, 0},        {"4 37", false, 4},
      {"1000", false, 1000},   {"32767", false, 32767},
      {"40000", false, 40000}, {"-40000", false, -40000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const TypedNumber n = read_typed_number(r.text);
    EXPECT_EQ(n.zero, r.zero);
    EXPECT_EQ(n.value, r.value);
  }
}

// However many digits are typed, the number stays far outside the dial and
// never wraps round into it.
TEST(TransferTypedNumber, HugeNumbersSaturateInsteadOfWrapping) {
  // This is 2 to the power 64 followed by the digits 437, so arithmetic that wrapped at 64 bits
  // would end at exactly 437, a number on the dial.
  const TypedNumber big = read_typed_number("18446744073709551616437");
  EXPECT_FALSE(big.zero);
  EXPECT_GT(big.value, 1000);
  const TypedNumber small = read_typed_number("-99999999999999999999999.5");
  EXPECT_LT(small.value, -32768);
}

void at_the_dial(TransferGame& t) {
  t.enter(rooms::dial_door);
  t.s().dial_combination = 437;
  // The dial starts at 12, away from the combination, so a refused turn can be recognised by the
  // setting still being 12.
  t.s().dial_setting = 12;
  t.s().door_open[rooms::dial_door] = 1;  // shut by any wrong number
}

void expect_dial_door(TransferGame& t, int locked, int open) {
  // The door is stored once for each of the two rooms it joins, and the dial has to change both
  // entries together.
  for (int r : {rooms::dial_door, rooms::dial_door_far}) {
    EXPECT_EQ(t.s().door_locked[r], locked) << "room " << r;
    EXPECT_EQ(t.s().door_open[r], open) << "room " << r;
  }
}

// A number must differ from the present setting and be at most 1000; -5 is accepted, and its sign
// takes the place of the space in "to-5". The large values are chosen to expose wrapping: 65973 is
// 65536 + 437 and -65099 is 437 - 65536, so cut to 16 bits both would become the combination.
TEST(TransferDial, TurnTo) {
  run_cases({
      {"the combination", at_the_dial, "turn dial to 437",
       "You turn the dial to 437\nFrom behind the wall you hear a faint click.\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().dial_setting, 437);
         EXPECT_EQ(t.s().door_locked[rooms::dial_door], 0);
         EXPECT_EQ(t.s().door_locked[rooms::dial_door_far], 0);
         // The first turn moved the setting to 437, so repeating it is refused like any other turn
         // to the present number.
         EXPECT_EQ(t.reply("turn dial to 437"), "It's already at that number.\n");
       }},
      {"a wrong number locks and shuts", at_the_dial, "turn dial to 1000",
       "You turn the dial to 1000\n", [](TransferGame& t) { expect_dial_door(t, 1, 0); }},
      {"a negative number", at_the_dial, "turn dial to -5", "You turn the dial to-5\n",
       [](TransferGame& t) {
         EXPECT_EQ(t.s().dial_setting, -5);
         expect_dial_door(t, 1, 0);
       }},
      {"beyond 1000", at_the_dial, "turn dial to 1001", "The dial only has numbers up to 1000.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().dial_setting, 12); }},
      {"the setting it has", at_the_dial, "turn dial to 12", "It's already at that number.\n",
       nullptr},
      {"zero", at_the_dial, "turn dial to 0", "I don't understand \"0\".\n", nullptr},
      {"a word", at_the_dial, "turn dial to zero", "I don't understand \"zero\".\n", nullptr},
      {"a noun", at_the_dial, "turn dial to lamp", "You must turn it to a number.\n", nullptr},
      {"another thing",
       [](TransferGame& t) {
         // The lamp is held so that it is present, and the refusal is about turning it, not about
         // failing to see it.
         at_the_dial(t);
         t.hold(lamp);
       },
       "turn lamp to 5", "How do you turn a lamp to something?\n", nullptr},
      {"the dial elsewhere", nullptr, "turn dial to 5", "I don't see a large dial here.\n",
       nullptr},
      {"an unknown thing", at_the_dial, "turn wheel to 5", "I don't understand \"wheel\".\n",
       nullptr},
      // Mend: numbers beyond 16 bits are refused, never wrapped round.
      {"beyond 16 bits", at_the_dial, "turn dial to 65973",
       "The dial only has numbers up to 1000.\n", nullptr},
      {"far beyond", at_the_dial, "turn dial to 99999999999999999999437",
       "The dial only has numbers up to 1000.\n", nullptr},
      {"far below", at_the_dial, "turn dial to -65099", "The dial has no numbers that low.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().dial_setting, 12); }},
  });
}

// A full stop ends a typed command, so a fraction reaches the dial only from
// a phrase set directly; it is rounded, a half to the even neighbour.
TEST(TransferDial, AFractionIsRounded) {
  struct Row {
    const char* number;
    const char* reply;
  };
  // 436.7 rounds up to the combination and opens the lock, so rounding comes before the
  // comparison. 0.2 sets the dial to 0, while a typed "0" is not understood.
  const Row rows[] = {
      {"436.7", "You turn the dial to 437\nFrom behind the wall you hear a faint click.\n"},
      {"2.5", "You turn the dial to 2\n"},
      {"3.5", "You turn the dial to 4\n"},
      {"0.2", "You turn the dial to 0\n"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.number);
    TransferGame t;
    at_the_dial(t);
    // The command is filled in by hand and given straight to run_pattern(), past the reading of a
    // typed line that would cut it at the full stop.
    Command c;
    c.pattern = patterns::turn_to;
    c.first_phrase = "dial";
    c.second_phrase = r.number;
    EXPECT_EQ(run_pattern(t.g, c), Next::top);
    std::string reply;
    for (const std::string& line : t.output()) reply += line + "\n";
    EXPECT_EQ(reply, r.reply);
  }
}

// The door clicks open only at the combination; any later wrong number locks
// and shuts it again from either side.
TEST(TransferDial, AWrongNumberLaterRelocksTheDoor) {
  TransferGame t;
  at_the_dial(t);
  t.run("turn dial to 437");
  // at_the_dial() opened the near side alone. Both are set open here, so that the wrong number has
  // something to shut in each room.
  t.s().door_open[rooms::dial_door] = 1;
  t.s().door_open[rooms::dial_door_far] = 1;
  EXPECT_EQ(t.reply("turn dial to 438"), "You turn the dial to 438\n");
  expect_dial_door(t, 1, 0);
}

}  // namespace
}  // namespace qv::transfer_test
