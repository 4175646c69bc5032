/*
 * Tests check_world_data, which holds the state's room count and object locations against the room
 * and text records on disk. SmallWorld keeps a consistent set of data in memory; a test alters it
 * and calls check(), which encodes the records, writes both files and runs the real check on them.
 * Alterations must therefore come before check(). A fault has to surface as a DataError, and its
 * whole message is compared.
 */
#include "data/world_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/data_error.h"
#include "scratch_folder.h"
#include "state/catalogue.h"

namespace qv {
namespace {

// A world of three rooms, two objects and eleven texts, with every
// cross-reference in range; each case spoils one thing.
struct SmallWorld {
  GameState s;
  std::vector<RoomRecord> rooms = std::vector<RoomRecord>(3);
  std::vector<TextRecord> texts = std::vector<TextRecord>(11);

  // Room 3 and text 5 carry the optional links, a door, an extra text and an alternate, so a fault
  // needs to change just one number. The alternate 11 is the last record there is.
  SmallWorld() {
    s.vocab.room_count = 3;
    s.vocab.object_count = 2;
    s.location(objects::lamp) = 2;
    s.location(objects::sharp_object) = 1000;
    for (int r = 1; r <= 3; ++r) room(r).landing_location = static_cast<num>(r);
    room(1).exits[1] = 2;
    room(2).exits[5] = 1;
    room(2).exits[12] = 3;
    room(3).has_door = 1;
    room(3).door_direction = 12;
    room(3).door_destination = 2;
    room(3).extra_text = 5;
    text(5).alternate = 11;
  }
  // Room numbers count from 1 and the vector from 0, so r must lie between 1 and the number of
  // records; nothing checks it.
  RoomRecord& room(int r) { return rooms[static_cast<std::size_t>(r - 1)]; }
  TextRecord& text(int t) { return texts[static_cast<std::size_t>(t - 1)]; }

  // Records are written in order, as a record's place in the file is its number. The files are
  // opened anew each time, so a second call sees later alterations.
  void check(const test::ScratchFolder& dir) {
    std::string room_bytes;
    for (const auto& r : rooms) room_bytes += encode_room_record(r);
    std::string text_bytes;
    for (const auto& t : texts) text_bytes += encode_text_record(t);
    dir.write("ROOM.DAT", room_bytes);
    dir.write("Text.Dat", text_bytes);
    RecordFiles files;
    files.open(dir.path());
    check_world_data(s, files);
  }
};

TEST(WorldCheck, AcceptsAConsistentWorld) {
  test::ScratchFolder dir;
  SmallWorld w;
  EXPECT_NO_THROW(w.check(dir));
  // A door direction does not matter while the room has no door.
  w.room(1).door_direction = 99;
  w.room(1).door_destination = -5;
  // Extra records beyond the rooms named are allowed, as are all the
  // locations an object may hold.
  w.rooms.push_back(RoomRecord{});
  // 507 is the highest contents code. Location 0 is accepted too, though the error message for a
  // bad location does not list it.
  w.s.location(objects::lamp) = 507;
  w.s.location(objects::sharp_object) = 0;
  EXPECT_NO_THROW(w.check(dir));
}

struct Fault {
  const char* what;
  std::function<void(SmallWorld&)> spoil;
  std::string message;
};

TEST(WorldCheck, RefusesEveryBrokenCrossReference) {
  // The limits come from the small world itself: with three rooms, an exit to 4 is one too far,
  // while 0 stays allowed. Cutting the texts to ten also leaves text 5 with an alternate beyond
  // the end, so the message expected there shows that the record count is tested first.
  const Fault faults[] = {
      {"too few room records", [](SmallWorld& w) { w.rooms.pop_back(); },
       "ROOM.DAT: holds 2 records, but Word.Fil names 3 rooms"},
      {"exit beyond the rooms", [](SmallWorld& w) { w.room(2).exits[3] = 4; },
       "ROOM.DAT: room 2: the exit east leads to room 4, outside 0..3"},
      {"negative exit", [](SmallWorld& w) { w.room(1).exits[11] = -1; },
       "ROOM.DAT: room 1: the exit in leads to room -1, outside 0..3"},
      {"door direction 13", [](SmallWorld& w) { w.room(3).door_direction = 13; },
       "ROOM.DAT: room 3: the door direction 13 is outside 1..12"},
      {"door direction 0", [](SmallWorld& w) { w.room(3).door_direction = 0; },
       "ROOM.DAT: room 3: the door direction 0 is outside 1..12"},
      {"door to nowhere", [](SmallWorld& w) { w.room(3).door_destination = 9; },
       "ROOM.DAT: room 3: the door leads to room 9, outside 0..3"},
      {"landing nowhere", [](SmallWorld& w) { w.room(2).landing_location = 503; },
       "ROOM.DAT: room 2: the landing location 503 is no location code"},
      {"extra text beyond Text.Dat", [](SmallWorld& w) { w.room(1).extra_text = 12; },
       "ROOM.DAT: room 1: the extra text 12 is beyond Text.Dat, which holds 11 records"},
      {"negative extra text", [](SmallWorld& w) { w.room(1).extra_text = -2; },
       "ROOM.DAT: room 1: the extra text -2 is beyond Text.Dat, which holds 11 records"},
      {"alternate beyond Text.Dat", [](SmallWorld& w) { w.text(5).alternate = 40; },
       "Text.Dat: record 5: the alternate record 40 is beyond Text.Dat, which holds 11 records"},
      {"Text.Dat without the empty text", [](SmallWorld& w) { w.texts.resize(10); },
       "Text.Dat: holds 10 records, but the game always reads records 1 to 4 and 11"},
      {"object in room 4", [](SmallWorld& w) { w.s.location(objects::sharp_object) = 4; },
       "Word.Fil: object 2 lies at location 4, which is no room (1..3), no contents code "
       "(500..507 but 503) and not 1000"},
      {"object at 503", [](SmallWorld& w) { w.s.location(objects::lamp) = 503; },
       "Word.Fil: object 1 lies at location 503, which is no room (1..3), no contents code "
       "(500..507 but 503) and not 1000"},
  };
  for (const auto& f : faults) {
    // A new folder and world for each fault keep one alteration from hiding behind another.
    test::ScratchFolder dir;
    SmallWorld w;
    f.spoil(w);
    try {
      w.check(dir);
      ADD_FAILURE() << f.what << ": accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(std::string(e.what()), f.message) << f.what;
    }
  }
}

}  // namespace
}  // namespace qv
