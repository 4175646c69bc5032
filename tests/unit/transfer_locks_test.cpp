// Locking and unlocking doors with keys.
#include <gtest/gtest.h>

#include "transfer_fixture.h"

namespace qv::transfer_test {
namespace {

// Puts the player at a door with the given keys or things in hand. The room is entered first,
// since place() below moves the strange key into that same room before it is picked up.
void at(TransferGame& t, int room, std::initializer_list<int> held) {
  t.enter(room);
  for (int i : held) {
    // place() asserts that its object is not in hand, so a carried one must be skipped before
    // reaching it.
    if (t.s().location(i) != loc::carried) {
      // hold() changes the key's location but does not recount the holder it came from. Going
      // through place() first brings that holder's count down, so the totals still agree.
      if (i == strange_key) t.place(i, room);  // out of the locker first
      t.hold(i);
    }
  }
}

// A door has one flag for each of its two rooms, such as 73 and 74, and locking or unlocking must
// change both. Otherwise the door would be locked from one side alone.
void expect_locked(TransferGame& t, int a, int b, int locked) {
  EXPECT_EQ(t.s().door_locked[a], locked);
  EXPECT_EQ(t.s().door_locked[b], locked);
}

// In these rows the strange key fits the door between 73 and 74, and the gold key the one between
// 103 and 104. Refusals repeat the key as it was typed: "silver key" if so named, "key" if the
// bare word was used.
TEST(TransferLocks, LockAndUnlock) {
  run_cases({
      {"two keys held",
       [](TransferGame& t) {
         // The strange key would fit, but the bare word does not choose between two held keys. The
         // question comes instead of a trial of each, and both sides stay locked.
         at(t, 73, {strange_key, silver_key});
       },
       "unlock door with key", "You must say which key to use.\n",
       [](TransferGame& t) { expect_locked(t, 73, 74, 1); }},
      {"the one key held", [](TransferGame& t) { at(t, 73, {strange_key}); },
       "unlock door with key", "Unlocked.\n", [](TransferGame& t) { expect_locked(t, 73, 74, 0); }},
      {"the wrong key, named as typed", [](TransferGame& t) { at(t, 73, {silver_key}); },
       "unlock door with silver key", "The silver key doesn't seem to fit the door.\n", nullptr},
      {"the wrong key by the key word", [](TransferGame& t) { at(t, 73, {gold_key}); },
       "unlock door using key", "The key doesn't seem to fit the door.\n", nullptr},
      {"the gold door both ways", [](TransferGame& t) { at(t, 104, {gold_key}); },
       "unlock door with gold key", "Unlocked.\n",
       [](TransferGame& t) {
         expect_locked(t, 103, 104, 0);
         // A second command on the same game locks the door again, so the row covers both
         // directions. It is given from room 104, and room 103 has to follow each time.
         EXPECT_EQ(t.reply("lock door with gold key"), "Locked.\n");
         expect_locked(t, 103, 104, 1);
       }},
      {"already locked", [](TransferGame& t) { at(t, 103, {gold_key}); }, "lock door with gold key",
       "It's already locked.\n", nullptr},
      {"not locked",
       [](TransferGame& t) {
         at(t, 103, {gold_key});
         // Clearing the flag on the player's own side is enough for this reply.
         t.s().door_locked[103] = 0;
       },
       "unlock door with gold key", "The door isn't locked.\n", nullptr},
      {"open: lock",
       [](TransferGame& t) {
         at(t, 103, {gold_key});
         // The door is made unlocked and open, so "already locked" cannot be the answer and the
         // open door is what refuses.
         t.s().door_locked[103] = 0;
         t.s().door_open[103] = 1;
       },
       "lock door with gold key", "You can't lock an open door.\n", nullptr},
      {"open: unlock",
       [](TransferGame& t) {
         at(t, 103, {gold_key, silver_key});
         // The lock flag still stands at 1 here, so by that flag alone the gold key would unlock
         // the door. The open flag must win. The silver key causes no question because the command
         // names the gold one.
         t.s().door_open[103] = 1;
       },
       "unlock door with gold key", "You can't unlock an open door.\n", nullptr},
      {"a door that has no lock", [](TransferGame& t) { at(t, 20, {gold_key}); },
       "lock door with key", "The door cannot be locked.\n", nullptr},
      {"that door locked by its buttons",
       [](TransferGame& t) {
         at(t, 20, {gold_key});
         // Room 20's door refuses to be locked with a key, yet its flag can be 1 by other means.
         // Unlocking then answers that the key does not fit, not that the door has no lock.
         t.s().door_locked[20] = 1;
       },
       "unlock door with key", "The key doesn't seem to fit the door.\n", nullptr},
      {"the dial's door: unlock", [](TransferGame& t) { at(t, rooms::dial_door, {gold_key}); },
       "unlock door with gold key", "The gold key doesn't seem to fit the door.\n", nullptr},
      {"the dial's door: lock",
       [](TransferGame& t) {
         at(t, rooms::dial_door, {gold_key});
         // Cleared so that the reply cannot be "It's already locked." and the fit of the key is
         // what gets tested.
         t.s().door_locked[rooms::dial_door] = 0;
       },
       "lock door with gold key", "The gold key doesn't seem to fit the door.\n", nullptr},
      {"the wrong key to lock",
       [](TransferGame& t) {
         at(t, 73, {silver_key});
         // Unlocked first, so that the wrong key is the reason for the refusal. The flag must
         // still be 0 afterwards.
         t.s().door_locked[73] = 0;
       },
       "lock door with silver key", "The silver key doesn't seem to fit the door.\n",
       [](TransferGame& t) { EXPECT_EQ(t.s().door_locked[73], 0); }},
      {"any other locked door refuses too",
       [](TransferGame& t) {
         at(t, rooms::opening_room, {gold_key});
         // The door object is moved into this room and its lock flag set by hand. No key is tied
         // to such a room, so the refusal has to come from the general case.
         t.place(door, rooms::opening_room);
         t.s().door_locked[rooms::opening_room] = 1;
       },
       "unlock door with gold key", "The gold key doesn't seem to fit the door.\n", nullptr},
      {"not a door",
       [](TransferGame& t) {
         // A thing that is not a door is refused by its name with the article, "a lamp", even with
         // a key in hand that fits the door of this room.
         at(t, 73, {lamp, strange_key});
       },
       "unlock lamp with key", "Why would you want to unlock a lamp?\n", nullptr},
      {"not a door: lock",
       [](TransferGame& t) {
         // "iron key" is the typed name of the strange key. The verb in the reply must follow the
         // command, "lock" here and "unlock" in the row before.
         at(t, 73, {lamp, strange_key});
       },
       "lock lamp with iron key", "Why would you want to lock a lamp?\n", nullptr},
      {"no key held at all", [](TransferGame& t) { at(t, 73, {}); }, "unlock door with key",
       "But you don't HAVE a key.\n", nullptr},
      {"a key not held", [](TransferGame& t) { at(t, 73, {}); }, "unlock door with gold key",
       "But you don't HAVE a gold key.\n", nullptr},
      {"no door here", [](TransferGame& t) { at(t, rooms::start, {gold_key}); },
       "unlock door with gold key", "I don't see the door here.\n", nullptr},
      {"the thing is no noun", [](TransferGame& t) { at(t, 73, {strange_key}); },
       "unlock gate with key", "I don't understand \"gate\".\n", nullptr},
      {"the key is no noun", [](TransferGame& t) { at(t, 73, {strange_key}); },
       "unlock door with spoon", "I don't understand \"spoon\".\n", nullptr},
      {"a phrase must be the whole noun", [](TransferGame& t) { at(t, 73, {strange_key}); },
       "unlock door with key please", "I don't understand \"key please\".\n", nullptr},
      {"two keys beat a missing door",
       [](TransferGame& t) {
         // Two things are wrong at once: "gate" is no known noun and "key" could mean either key.
         // The question about the key must come first, so the order of these checks is part of
         // what the player sees.
         at(t, rooms::start, {silver_key, gold_key});
       },
       "unlock gate with key", "You must say which key to use.\n", nullptr},
  });
}

}  // namespace
}  // namespace qv::transfer_test
