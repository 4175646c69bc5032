// ROOM.DAT and Text.Dat: fixed-length binary records read by number.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/whole_file.h"
#include "state/game_state.h"

namespace qv {

inline constexpr const char* room_file_name = "ROOM.DAT";
inline constexpr const char* text_file_name = "Text.Dat";

inline constexpr int room_record_size = 656;
inline constexpr int text_record_size = 602;

// A record's bytes from its fields and back: the lines scrambled as one
// chain, the numbers as little-endian 16-bit values, the reserved bytes
// 634..639 of a room record zero. The decoders throw DataError when the
// bytes are not exactly one record long. The decoders reuse the lines
// already in `into`, so a record read allocates nothing; they unscramble
// every time, as they know no file.
std::string encode_room_record(const RoomRecord& record);
void decode_room_record_into(std::string_view bytes, RoomRecord& into);
// Only the numbers of a room record; the lines are left as they are.
void decode_room_numbers(std::string_view bytes, RoomRecord& into);
std::string encode_text_record(const TextRecord& record);
void decode_text_record_into(std::string_view bytes, TextRecord& into);
num decode_text_alternate(std::string_view bytes);

// One open record file, read whole when it is opened; the descriptor stays
// open until close().
class RecordFile {
 public:
  // Throws DataError when the file cannot be opened or is not a whole
  // number of records.
  void open(const std::filesystem::path& path, int record_size);
  bool is_open() const { return file_ != nullptr && file_->is_open(); }
  int record_count() const { return count_; }
  // The bytes of a record, valid until the file is closed. Throws DataError
  // for a record number outside 1..record_count().
  std::string_view read(int number) const;
  // The lines of a record, stored from byte lines_at of it, into a place
  // whose lines came from `from`: unscrambled only when the place holds
  // another record, as a room and its text are read again at every look
  // and arrival. Returns the record's bytes, as read() does, for its other
  // fields.
  std::string_view read_lines(int number, std::size_t lines_at, RecordLines& lines,
                              LinesSource& from) const;
  void close();

 private:
  bool holds(const LinesSource& from) const;

  // Shared only with the places' sources, which see it close.
  std::shared_ptr<WholeFile> file_;
  std::string name_;  // the file's name, for messages
  int record_size_ = 0;
  int count_ = 0;
};

class RecordFiles {
 public:
  // Opens dir/ROOM.DAT and dir/Text.Dat; throws DataError (and leaves both
  // closed) when either cannot be used.
  void open(const std::filesystem::path& dir);
  void read_room_into(int r, RoomRecord& into) const;
  void read_text_into(int t, TextRecord& into) const;
  // A room record's numbers only, for checks that need no lines.
  void read_room_numbers_into(int r, RoomRecord& into) const {
    decode_room_numbers(rooms_.read(r), into);
  }
  // A text record's alternate record number only.
  int text_alternate(int t) const { return decode_text_alternate(texts_.read(t)); }
  int room_records() const { return rooms_.record_count(); }
  int text_records() const { return texts_.record_count(); }
  void close() {
    rooms_.close();
    texts_.close();
  }

 private:
  RecordFile rooms_;
  RecordFile texts_;
};

}  // namespace qv
