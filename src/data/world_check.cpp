/*
 * Checks that the numbers in the loaded world lead to rooms, text records and location codes that
 * exist. check_world_data looks at the objects first, then at the record counts of both files, and
 * only then at each room, because check_room reads record r and relies on its being there. The
 * first fault ends the check with a DataError, so faults after it stay unreported until it is
 * mended.
 */
#include "data/world_check.h"

#include <string>

#include "data/data_error.h"
#include "data/location_codes.h"
#include "data/word_file.h"
#include "state/catalogue.h"
#include "state/direction_words.h"

namespace qv {

namespace {

std::string room_label(int r) {
  return "room " + std::to_string(r);
}

// The room count decides which codes are valid, so the vocabulary must be filled before this runs.
void check_objects(const GameState& s) {
  const int rooms = s.vocab.room_count;
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    const int code = s.location(i);
    if (!is_location_code(code, rooms)) {
      throw DataError(word_file_name, "object " + std::to_string(i) + " lies at location " +
                                          std::to_string(code) + ", which is no room (1.." +
                                          std::to_string(rooms) +
                                          "), no contents code (500..507 but 503) and not 1000");
    }
  }
}

// Zero passes as well, for an exit that leads nowhere: with 40 rooms, 0 and 40 are accepted, -1
// and 41 are not.
bool is_room_or_none(int target, int rooms) {
  return target >= 0 && target <= rooms;
}

bool is_text_or_none(int t, int texts) {
  return t >= 0 && t <= texts;
}

// The messages are built only for a fault: the check runs at every start.
[[noreturn]] void bad_room_target(int r, const std::string& what, int target, int rooms) {
  throw DataError(room_file_name, room_label(r) + ": " + what + " leads to room " +
                                      std::to_string(target) + ", outside 0.." +
                                      std::to_string(rooms));
}

// `where` is free text because the number may stand in a room's record or in a text record.
[[noreturn]] void bad_text_number(const std::string& file, const std::string& where,
                                  const std::string& what, int t, int texts) {
  throw DataError(file, where + ": " + what + " " + std::to_string(t) +
                            " is beyond Text.Dat, which holds " + std::to_string(texts) +
                            " records");
}

// `rec` is a place to read the numbers into, kept from room to room.
void check_room(const GameState& s, const RecordFiles& files, int r, RoomRecord& rec) {
  const int rooms = s.vocab.room_count;
  const int texts = files.text_records();
  // Overwrites what the room before left in `rec`, so it must come ahead of every check.
  files.read_room_numbers_into(r, rec);
  // Exits count from 1 and the direction names from 0, hence the d - 1 in the message.
  for (int d = 1; d <= direction_count; ++d) {
    if (!is_room_or_none(rec.exits[d], rooms)) {
      bad_room_target(r, "the exit " + std::string(directions::long_names[d - 1]), rec.exits[d],
                      rooms);
    }
  }
  // The door's fields are looked at only when has_door is exactly 1; otherwise they may hold
  // anything.
  if (rec.has_door == 1) {
    if (rec.door_direction < 1 || rec.door_direction > direction_count) {
      throw DataError(room_file_name, room_label(r) + ": the door direction " +
                                          std::to_string(rec.door_direction) + " is outside 1..12");
    }
    if (!is_room_or_none(rec.door_destination, rooms)) {
      bad_room_target(r, "the door", rec.door_destination, rooms);
    }
  }
  // Checked for every room, with or without a door.
  if (!is_location_code(rec.landing_location, rooms)) {
    throw DataError(room_file_name, room_label(r) + ": the landing location " +
                                        std::to_string(rec.landing_location) +
                                        " is no location code");
  }
  if (!is_text_or_none(rec.extra_text, texts)) {
    bad_text_number(room_file_name, room_label(r), "the extra text", rec.extra_text, texts);
  }
  // Zero names no record, so there is nothing to follow. A number past the end has been refused
  // above, so this record can be read. Only one step is followed: the alternate's own alternate is
  // not looked at here.
  if (rec.extra_text > 0) {
    const int alternate = files.text_alternate(rec.extra_text);
    if (!is_text_or_none(alternate, texts)) {
      bad_text_number(text_file_name, "record " + std::to_string(rec.extra_text),
                      "the alternate record", alternate, texts);
    }
  }
}

}  // namespace

void check_world_data(const GameState& s, const RecordFiles& files) {
  check_objects(s);
  const int rooms = s.vocab.room_count;
  // Spare records beyond the named rooms are allowed; only too few are a fault, as the loop below
  // reads one for each room.
  if (files.room_records() < rooms) {
    throw DataError(room_file_name, "holds " + std::to_string(files.room_records()) +
                                        " records, but Word.Fil names " + std::to_string(rooms) +
                                        " rooms");
  }
  // The start-up reads the introduction (1..4) and the empty text (11).
  if (files.text_records() < texts::empty) {
    // Ten records are too few and eleven enough, even if no room refers to a text.
    throw DataError(text_file_name, "holds " + std::to_string(files.text_records()) +
                                        " records, but the game always reads records 1 to 4 and " +
                                        std::to_string(texts::empty));
  }
  RoomRecord numbers;
  for (int r = 1; r <= rooms; ++r) check_room(s, files, r, numbers);
}

}  // namespace qv
