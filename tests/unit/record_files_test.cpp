#include "data/record_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "data/data_error.h"
#include "data/scramble.h"
#include "scratch_folder.h"

namespace qv {
namespace {

RoomRecord decoded_room(std::string_view bytes) {
  RoomRecord r;
  decode_room_record_into(bytes, r);
  return r;
}

TextRecord decoded_text(std::string_view bytes) {
  TextRecord t;
  decode_text_record_into(bytes, t);
  return t;
}

RoomRecord sample_room() {
  RoomRecord r;
  r.lines[1] = "A draughty hall.";
  r.lines[8] = "The last line.";
  // Directions count from 1, giving 10, 20 and so on; the twelfth is then overwritten to put a
  // negative number into the record.
  for (int d = 1; d <= direction_count; ++d) r.exits[d] = static_cast<num>(d * 10);
  r.exits[12] = -2;
  r.landing_location = 504;
  r.door_direction = 3;
  r.door_destination = 199;
  r.dark = 1;
  r.high = -1;
  r.has_object_9 = 2;
  r.has_door = 1;
  r.has_object_10 = 3;
  r.has_object_53 = 4;
  r.has_object_39 = 5;
  r.has_object_11 = 6;
  r.has_object_12 = 7;
  // The highest signed 16-bit value.
  r.extra_text = 32767;
  return r;
}

// Decoded lines come back filled with blanks to the full width, so the expected lines need the
// same filling before they can be compared. Works on a copy and leaves the caller's record alone.
RecordLines padded(RecordLines lines) {
  for (int k = 1; k <= record_lines; ++k) lines[k].resize(line_width, ' ');
  return lines;
}

std::string trimmed(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Gives the raw value from 0 to 65535, so -2, stored as FE FF, reads as 0xFFFE. Without the casts
// a byte above 0x7F could widen to a negative int and spoil the upper bits.
int u16_at(const std::string& bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

TEST(RoomRecordBytes, RoundTripAndLayout) {
  const RoomRecord r = sample_room();
  const std::string bytes = encode_room_record(r);
  ASSERT_EQ(bytes.size(), 656u);
  EXPECT_EQ(bytes.substr(0, 600), scramble_lines(r.lines));
  EXPECT_EQ(u16_at(bytes, 600), 10);                      // north, low byte first
  EXPECT_EQ(u16_at(bytes, 622), 0xFFFE);                  // out: -2
  EXPECT_EQ(u16_at(bytes, 624), 504);                     // landing
  EXPECT_EQ(u16_at(bytes, 626), 3);                       // door direction
  EXPECT_EQ(u16_at(bytes, 628), 199);                     // door destination
  EXPECT_EQ(u16_at(bytes, 632), 0xFFFF);                  // high: -1
  EXPECT_EQ(bytes.substr(634, 6), std::string(6, '\0'));  // reserved
  EXPECT_EQ(u16_at(bytes, 640), 2);                       // object 9
  EXPECT_EQ(u16_at(bytes, 642), 1);                       // door
  EXPECT_EQ(u16_at(bytes, 652), 7);                       // object 12
  EXPECT_EQ(u16_at(bytes, 654), 32767);                   // extra text

  const RoomRecord back = decoded_room(bytes);
  EXPECT_EQ(back.lines, padded(r.lines));
  EXPECT_EQ(back.exits, r.exits);
  EXPECT_EQ(back.landing_location, 504);
  EXPECT_EQ(back.door_direction, 3);
  EXPECT_EQ(back.door_destination, 199);
  EXPECT_EQ(back.dark, 1);
  EXPECT_EQ(back.high, -1);
  EXPECT_EQ(back.has_object_9, 2);
  EXPECT_EQ(back.has_door, 1);
  EXPECT_EQ(back.has_object_10, 3);
  EXPECT_EQ(back.has_object_53, 4);
  EXPECT_EQ(back.has_object_39, 5);
  EXPECT_EQ(back.has_object_11, 6);
  EXPECT_EQ(back.has_object_12, 7);
  EXPECT_EQ(back.extra_text, 32767);
}

TEST(TextRecordBytes, RoundTripAndLayout) {
  TextRecord t;
  t.alternate = -300;
  t.lines[1] = "Once upon a time.";
  const std::string bytes = encode_text_record(t);
  ASSERT_EQ(bytes.size(), 602u);
  EXPECT_EQ(u16_at(bytes, 0), 0xFED4);  // -300
  EXPECT_EQ(bytes.substr(2), scramble_lines(t.lines));
  const TextRecord back = decoded_text(bytes);
  EXPECT_EQ(back.alternate, -300);
  EXPECT_EQ(back.lines, padded(t.lines));
}

TEST(RecordBytes, DecodersRefuseAWrongLength) {
  EXPECT_THROW(decoded_room(std::string(655, '\0')), DataError);
  EXPECT_THROW(decoded_text(std::string(603, '\0')), DataError);
}

// Record t carries t + 100 and "Text t", so a test can tell which record it was given. The second
// line is the same in all of them.
std::string text_records(int count) {
  std::string bytes;
  for (int t = 1; t <= count; ++t) {
    TextRecord rec;
    rec.alternate = static_cast<num>(t + 100);
    rec.lines[1] = "Text " + std::to_string(t);
    rec.lines[2] = "the same second line";
    bytes += encode_text_record(rec);
  }
  return bytes;
}

TEST(RecordFile, ReadsRecordsByNumberInAnyOrder) {
  test::ScratchFolder dir;
  RecordFile file;
  file.open(dir.write("Text.Dat", text_records(3)), text_record_size);
  ASSERT_TRUE(file.is_open());
  EXPECT_EQ(file.record_count(), 3);
  for (int t : {3, 1, 2, 3, 1}) {
    const TextRecord rec = decoded_text(file.read(t));
    EXPECT_EQ(rec.alternate, t + 100);
    EXPECT_EQ(rec.lines[1].substr(0, 6), "Text " + std::to_string(t));
    EXPECT_EQ(rec.lines[2].substr(0, 20), "the same second line");
  }
  file.close();
  EXPECT_FALSE(file.is_open());
  EXPECT_THROW(file.read(1), DataError);
}

// Read whole when opened: later changes to the file, or its removal, leave
// the records as they were.
TEST(RecordFile, ReadsTheFileOnceWhenItOpens) {
  test::ScratchFolder dir;
  RecordFile file;
  const auto path = dir.write("Text.Dat", text_records(3));
  file.open(path, text_record_size);
  dir.write("Text.Dat", std::string(text_record_size * 3, '\0'));
  EXPECT_EQ(decoded_text(file.read(2)).alternate, 102);
  std::filesystem::remove(path);
  EXPECT_EQ(decoded_text(file.read(3)).lines[1].substr(0, 6), "Text 3");
}

TEST(RecordFile, RefusesRecordNumbersOutsideTheFile) {
  test::ScratchFolder dir;
  RecordFile file;
  file.open(dir.write("Text.Dat", text_records(2)), text_record_size);
  // Records count from 1, so with two in the file 0 and 3 are the nearest numbers outside. The
  // message names the file without its folder.
  for (int t : {0, -1, 3, 32767}) {
    try {
      file.read(t);
      FAIL() << t;
    } catch (const DataError& e) {
      EXPECT_EQ(std::string(e.what()), "Text.Dat: record " + std::to_string(t) +
                                           " asked for, but the file holds 2 records");
    }
  }
}

TEST(RecordFile, OpenRefusesMissingPartialFolderAndPipeFiles) {
  test::ScratchFolder dir;
  std::filesystem::create_directory(dir.path() / "Text.Dat");
  // Held open here, so that a reader that waits for a writer or seeks in
  // the pipe fails this test rather than hanging it.
  const std::filesystem::path pipe = dir.path() / "Pipe.DAT";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const int held = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(held, 0);
  // Sparse: as large as it says, with nothing on the disk.
  const std::filesystem::path huge = dir.write("Huge.DAT", "");
  std::filesystem::resize_file(huge, std::uintmax_t{60} << 30);
  struct Case {
    std::filesystem::path path;
    std::string message_part;
  } cases[] = {
      {dir.path() / "ROOM.DAT", "ROOM.DAT: cannot open "},
      {huge, "Huge.DAT: cannot read " + huge.string() +
                 ": it holds 64424509440 bytes, more than the 21495152 it may hold"},
      {dir.write("Partial.DAT", std::string(656 * 2 + 5, '\0')),
       "Partial.DAT: its size of 1317 bytes is not a whole number of 656-byte records"},
      {dir.path() / "Text.Dat", "it is a folder, not a file"},
      {pipe, "Pipe.DAT: cannot open " + pipe.string() + ": it is a pipe, not a file"},
  };
  for (const auto& c : cases) {
    RecordFile file;
    try {
      file.open(c.path, room_record_size);
      FAIL() << c.path;
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
    }
    EXPECT_FALSE(file.is_open());
  }
  ::close(held);
}

TEST(RecordFiles, OpensBothFilesOfAFolder) {
  test::ScratchFolder dir;
  dir.write("ROOM.DAT", encode_room_record(sample_room()) + encode_room_record(RoomRecord{}));
  dir.write("Text.Dat", text_records(4));
  RecordFiles files;
  files.open(dir.path());
  EXPECT_EQ(files.room_records(), 2);
  EXPECT_EQ(files.text_records(), 4);
  RoomRecord room;
  files.read_room_into(1, room);
  EXPECT_EQ(room.door_destination, 199);
  files.read_room_into(2, room);
  EXPECT_EQ(room.lines[1], std::string(75, ' '));
  TextRecord text;
  files.read_text_into(4, text);
  EXPECT_EQ(text.alternate, 104);
  EXPECT_THROW(files.read_room_into(3, room), DataError);
  files.close();

  std::filesystem::remove(dir.path() / "Text.Dat");
  EXPECT_THROW(files.open(dir.path()), DataError);
  EXPECT_EQ(files.room_records(), 0);
}

// Records are kept once decoded: whatever order they are read in, and
// however many others come between, a record read again gives the same
// text and numbers as at first, and a folder opened afresh gives its own.
TEST(RecordFiles, ARecordReadAgainGivesTheSameText) {
  constexpr int count = 40;  // more than are kept at once
  test::ScratchFolder dir;
  std::string rooms;
  for (int r = 1; r <= count; ++r) {
    RoomRecord room = sample_room();
    room.lines[1] = "Room " + std::to_string(r);
    room.exits[1] = static_cast<num>(r);
    rooms += encode_room_record(room);
  }
  dir.write("ROOM.DAT", rooms);
  dir.write("Text.Dat", text_records(count));
  RecordFiles files;
  files.open(dir.path());

  const std::vector<std::vector<int>> orders = {
      {1, 1, 1}, {1, 2, 1, 2}, {5, 4, 3, 2, 1, 5}, {}, {40, 1, 40}};
  std::vector<int> every;  // all forty, then all forty again
  for (int pass = 0; pass < 2; ++pass) {
    for (int r = 1; r <= count; ++r) every.push_back(r);
  }
  std::vector<std::vector<int>> cases = orders;
  cases.push_back(every);
  RoomRecord room;
  TextRecord text;
  for (const auto& order : cases) {
    for (const int n : order) {
      SCOPED_TRACE(n);
      files.read_room_into(n, room);
      EXPECT_EQ(trimmed(room.lines[1]), "Room " + std::to_string(n));
      EXPECT_EQ(room.exits[1], n);
      EXPECT_EQ(room.door_destination, 199);
      files.read_text_into(n, text);
      EXPECT_EQ(trimmed(text.lines[1]), "Text " + std::to_string(n));
      EXPECT_EQ(text.alternate, n + 100);
      // A copy of a record read over with the next one holds the next.
      const int next = n % count + 1;
      RoomRecord room_copy = room;
      files.read_room_into(next, room_copy);
      EXPECT_EQ(trimmed(room_copy.lines[1]), "Room " + std::to_string(next));
      TextRecord text_copy = text;
      files.read_text_into(next, text_copy);
      EXPECT_EQ(trimmed(text_copy.lines[1]), "Text " + std::to_string(next));
    }
  }
  // A record asked for beyond the file is refused every time.
  EXPECT_THROW(files.read_room_into(count + 1, room), DataError);
  EXPECT_THROW(files.read_room_into(count + 1, room), DataError);

  files.read_room_into(1, room);  // kept, then opened afresh
  RoomRecord other = sample_room();
  other.lines[1] = "Elsewhere";
  dir.write("ROOM.DAT", encode_room_record(other));
  files.open(dir.path());
  files.read_room_into(1, room);
  EXPECT_EQ(trimmed(room.lines[1]), "Elsewhere");
}

// A place whose lines came from elsewhere (the same record number of
// another folder's files, read through an object in the same place as
// the last, or bytes decoded by hand) is read afresh, never taken to hold
// the record asked for.
TEST(RecordFiles, APlaceFilledElsewhereIsReadAfresh) {
  auto folder = [](test::ScratchFolder& dir, const std::string& name) {
    RoomRecord room = sample_room();
    room.lines[1] = name;
    dir.write("ROOM.DAT", encode_room_record(room));
    TextRecord text;
    text.lines[1] = name + " text";
    dir.write("Text.Dat", encode_text_record(text));
  };
  test::ScratchFolder alpha;
  test::ScratchFolder beta;
  folder(alpha, "Alpha");
  folder(beta, "Beta");
  RoomRecord room;
  TextRecord text;
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [dir, name] : {std::pair{&alpha, "Alpha"}, std::pair{&beta, "Beta"}}) {
      SCOPED_TRACE(name);
      RecordFiles files;
      files.open(dir->path());
      files.read_room_into(1, room);
      files.read_text_into(1, text);
      EXPECT_EQ(trimmed(room.lines[1]), name);
      EXPECT_EQ(trimmed(text.lines[1]), std::string(name) + " text");
    }
  }

  RecordFiles files;
  files.open(alpha.path());
  files.read_room_into(1, room);
  RoomRecord by_hand = sample_room();
  by_hand.lines[1] = "By hand";
  decode_room_record_into(encode_room_record(by_hand), room);
  EXPECT_EQ(trimmed(room.lines[1]), "By hand");
  files.read_room_into(1, room);
  EXPECT_EQ(trimmed(room.lines[1]), "Alpha");
}

}  // namespace
}  // namespace qv
