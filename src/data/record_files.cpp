#include "data/record_files.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "data/data_error.h"
#include "data/scramble.h"

namespace qv {

namespace {

// Where each number of a room record lies, after the 600 bytes of lines.
// Bytes 634..639 are reserved and stay zero.
constexpr std::size_t exits_at = record_text_size;  // 12 exits, 2 bytes each

struct RoomNumber {
  std::size_t at;
  num RoomRecord::*field;
};

// Encoder and decoder both walk this table, so an offset changed here moves the field in both
// directions and existing files no longer match.
constexpr RoomNumber room_numbers[] = {
    {624, &RoomRecord::landing_location},
    {626, &RoomRecord::door_direction},
    {628, &RoomRecord::door_destination},
    {630, &RoomRecord::dark},
    {632, &RoomRecord::high},
    {640, &RoomRecord::has_object_9},
    {642, &RoomRecord::has_door},
    {644, &RoomRecord::has_object_10},
    {646, &RoomRecord::has_object_53},
    {648, &RoomRecord::has_object_39},
    {650, &RoomRecord::has_object_11},
    {652, &RoomRecord::has_object_12},
    {654, &RoomRecord::extra_text},
};

// A text record begins with its alternate; its lines follow.
constexpr std::size_t text_lines_at = 2;

// Directions count from 1: direction 1 lies at byte 600 and direction 12 at 622, just before the
// first entry of room_numbers at 624.
std::size_t exit_at(int direction) {
  return exits_at + 2 * static_cast<std::size_t>(direction - 1);
}

// Going through the unsigned type keeps negative values intact: -2 becomes 0xFFFE, stored as FE
// FF.
void put(std::string& bytes, std::size_t at, num value) {
  const auto u = static_cast<std::uint16_t>(value);
  bytes[at] = static_cast<char>(u & 0xFF);
  bytes[at + 1] = static_cast<char>(u >> 8);
}

// Read as one 16-bit load where the machine is little-endian, as the file
// is: a room's 25 numbers are read at every arrival.
num get(std::string_view bytes, std::size_t at) {
  std::uint16_t u = 0;
  std::memcpy(&u, bytes.data() + at, sizeof u);
  if constexpr (std::endian::native != std::endian::little) {
    u = static_cast<std::uint16_t>((u >> 8) | (u << 8));
  }
  return static_cast<num>(u);
}

void check_size(std::string_view bytes, int size, const char* file) {
  if (bytes.size() != static_cast<std::size_t>(size)) {
    throw DataError(file, "a record must be " + std::to_string(size) + " bytes, not " +
                              std::to_string(bytes.size()));
  }
}

// Lines unscrambled from no file: their place no longer says which
// record it holds.
void unscramble_unknown(std::string_view stored, RecordLines& lines, LinesSource& from) {
  from = {};
  unscramble_lines_into(stored, lines);
}

}  // namespace

std::string encode_room_record(const RoomRecord& r) {
  std::string bytes(room_record_size, '\0');
  // The scrambled lines must come to exactly record_text_size bytes; any other length would shift
  // everything after them and change the record's size.
  bytes.replace(0, record_text_size, scramble_lines(r.lines));
  for (int d = 1; d <= direction_count; ++d) put(bytes, exit_at(d), r.exits[d]);
  for (const RoomNumber& n : room_numbers) put(bytes, n.at, r.*n.field);
  return bytes;
}

void decode_room_numbers(std::string_view bytes, RoomRecord& r) {
  check_size(bytes, room_record_size, room_file_name);
  // The size is known, so no bounds check at each number, and the loops
  // unrolled into plain moves: a room is decoded at every arrival.
  const auto exits = r.exits.entries();
#pragma GCC unroll 16
  for (std::size_t d = 0; d < exits.size(); ++d) exits[d] = get(bytes, exits_at + 2 * d);
#pragma GCC unroll 16
  for (const RoomNumber& n : room_numbers) r.*n.field = get(bytes, n.at);
}

void decode_room_record_into(std::string_view bytes, RoomRecord& r) {
  decode_room_numbers(bytes, r);
  unscramble_unknown(bytes.substr(0, record_text_size), r.lines, r.lines_from);
}

std::string encode_text_record(const TextRecord& t) {
  std::string bytes(text_record_size, '\0');
  put(bytes, 0, t.alternate);
  bytes.replace(text_lines_at, record_text_size, scramble_lines(t.lines));
  return bytes;
}

num decode_text_alternate(std::string_view bytes) {
  check_size(bytes, text_record_size, text_file_name);
  return get(bytes, 0);
}

void decode_text_record_into(std::string_view bytes, TextRecord& t) {
  t.alternate = decode_text_alternate(bytes);
  unscramble_unknown(bytes.substr(text_lines_at, record_text_size), t.lines, t.lines_from);
}

void RecordFile::open(const std::filesystem::path& path, int record_size) {
  close();
  record_size_ = record_size;
  name_ = path.filename().string();

  // No more records than a 16-bit record number reaches, told before a
  // byte is read.
  const auto largest = static_cast<std::size_t>(std::numeric_limits<num>::max()) *
                       static_cast<std::size_t>(record_size);
  WholeFile file;
  file.open(path, name_, largest);
  const std::size_t size = file.bytes().size();
  if (size % static_cast<std::size_t>(record_size) != 0) {
    throw DataError(name_, "its size of " + std::to_string(size) +
                               " bytes is not a whole number of " + std::to_string(record_size) +
                               "-byte records");
  }
  count_ = static_cast<int>(size / static_cast<std::size_t>(record_size));
  file_ = std::make_shared<WholeFile>(std::move(file));
}

void RecordFile::close() {
  file_.reset();
  count_ = 0;
}

bool RecordFile::holds(const LinesSource& from) const {
  // The same owner, not the same address: a file closed keeps its owner
  // while a source remembers it, so a file opened later never passes.
  return from.record != 0 && file_ != nullptr && !from.file.owner_before(file_) &&
         !file_.owner_before(from.file);
}

std::string_view RecordFile::read_lines(int number, std::size_t lines_at, RecordLines& lines,
                                        LinesSource& from) const {
  const std::string_view record = read(number);
  if (holds(from) && from.record == number) return record;
  unscramble_unknown(record.substr(lines_at, record_text_size), lines, from);
  from.file = file_;
  from.record = number;
  return record;
}

std::string_view RecordFile::read(int number) const {
  if (!is_open()) {
    throw DataError(name_.empty() ? "record file" : name_, "the file is not open");
  }
  if (number < 1 || number > count_) {
    throw DataError(name_, "record " + std::to_string(number) + " asked for, but the file holds " +
                               std::to_string(count_) + " records");
  }
  // The number is checked, so the record lies whole within the file.
  const auto size = static_cast<std::size_t>(record_size_);
  return {file_->bytes().data() + static_cast<std::size_t>(number - 1) * size, size};
}

// Each record is read once, its lines and then its numbers taken from it.
void RecordFiles::read_room_into(int r, RoomRecord& into) const {
  decode_room_numbers(rooms_.read_lines(r, 0, into.lines, into.lines_from), into);
}

void RecordFiles::read_text_into(int t, TextRecord& into) const {
  into.alternate =
      decode_text_alternate(texts_.read_lines(t, text_lines_at, into.lines, into.lines_from));
}

void RecordFiles::open(const std::filesystem::path& dir) {
  close();
  // Both files open as locals, so a failure in the second cannot leave only the first one open.
  RecordFile rooms;
  RecordFile texts;
  rooms.open(dir / room_file_name, room_record_size);
  texts.open(dir / text_file_name, text_record_size);
  rooms_ = std::move(rooms);
  texts_ = std::move(texts);
}

}  // namespace qv
