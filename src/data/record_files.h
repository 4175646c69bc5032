// ROOM.DAT and Text.Dat: fixed-length binary records read by number.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "state/game_state.h"

namespace qv {

inline constexpr const char* room_file_name = "ROOM.DAT";
inline constexpr const char* text_file_name = "Text.Dat";

inline constexpr int room_record_size = 656;
inline constexpr int text_record_size = 602;

// A record's bytes from its fields and back: the lines scrambled as one
// chain, the numbers as little-endian 16-bit values, the reserved bytes
// 634..639 of a room record zero. The decoders throw DataError when the
// bytes are not exactly one record long.
std::string encode_room_record(const RoomRecord& record);
RoomRecord decode_room_record(const std::string& bytes);
std::string encode_text_record(const TextRecord& record);
TextRecord decode_text_record(const std::string& bytes);

// One open record file.
class RecordFile {
 public:
  // Throws DataError when the file cannot be opened or is not a whole
  // number of records.
  void open(const std::filesystem::path& path, int record_size);
  bool is_open() const { return file_ != nullptr; }
  int record_count() const { return count_; }
  // Throws DataError for a record number outside 1..record_count(), or when
  // the record cannot be read.
  std::string read(int number);
  void close() {
    file_.reset();
    count_ = 0;
  }

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  std::string name_;  // the file's name, for messages
  int record_size_ = 0;
  int count_ = 0;
};

class RecordFiles {
 public:
  // Opens dir/ROOM.DAT and dir/Text.Dat; throws DataError (and leaves both
  // closed) when either cannot be used.
  void open(const std::filesystem::path& dir);
  RoomRecord read_room(int r) { return decode_room_record(rooms_.read(r)); }
  TextRecord read_text(int t) { return decode_text_record(texts_.read(t)); }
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
