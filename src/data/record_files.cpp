#include "data/record_files.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include "data/data_error.h"
#include "data/data_file_open.h"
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

std::size_t exit_at(int direction) {
  return exits_at + 2 * static_cast<std::size_t>(direction - 1);
}

void put(std::string& bytes, std::size_t at, num value) {
  const auto u = static_cast<std::uint16_t>(value);
  bytes[at] = static_cast<char>(u & 0xFF);
  bytes[at + 1] = static_cast<char>(u >> 8);
}

num get(const std::string& bytes, std::size_t at) {
  const auto lo = static_cast<unsigned char>(bytes[at]);
  const auto hi = static_cast<unsigned char>(bytes[at + 1]);
  return static_cast<num>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

void check_size(const std::string& bytes, int size, const char* file) {
  if (bytes.size() != static_cast<std::size_t>(size)) {
    throw DataError(file, "a record must be " + std::to_string(size) + " bytes, not " +
                              std::to_string(bytes.size()));
  }
}

std::string system_reason() {
  return std::generic_category().message(errno);
}

}  // namespace

std::string encode_room_record(const RoomRecord& r) {
  std::string bytes(room_record_size, '\0');
  bytes.replace(0, record_text_size, scramble_lines(r.lines));
  for (int d = 1; d <= direction_count; ++d) put(bytes, exit_at(d), r.exits[d]);
  for (const RoomNumber& n : room_numbers) put(bytes, n.at, r.*n.field);
  return bytes;
}

RoomRecord decode_room_record(const std::string& bytes) {
  check_size(bytes, room_record_size, room_file_name);
  RoomRecord r;
  r.lines = unscramble_lines(std::string_view(bytes).substr(0, record_text_size));
  for (int d = 1; d <= direction_count; ++d) r.exits[d] = get(bytes, exit_at(d));
  for (const RoomNumber& n : room_numbers) r.*n.field = get(bytes, n.at);
  return r;
}

std::string encode_text_record(const TextRecord& t) {
  std::string bytes(text_record_size, '\0');
  put(bytes, 0, t.alternate);
  bytes.replace(text_lines_at, record_text_size, scramble_lines(t.lines));
  return bytes;
}

TextRecord decode_text_record(const std::string& bytes) {
  check_size(bytes, text_record_size, text_file_name);
  TextRecord t;
  t.alternate = get(bytes, 0);
  t.lines = unscramble_lines(std::string_view(bytes).substr(text_lines_at, record_text_size));
  return t;
}

void RecordFile::open(const std::filesystem::path& path, int record_size) {
  close();
  record_size_ = record_size;
  name_ = path.filename().string();

  FileDescriptor fd = open_data_file(path, name_);
  std::unique_ptr<std::FILE, Closer> file(fdopen(fd.get(), "rb"));
  if (!file) throw DataError(name_, "cannot open " + path.string() + ": " + system_reason());
  fd.release();  // the stream closes it now
  if (std::fseek(file.get(), 0, SEEK_END) != 0) {
    throw DataError(name_, "cannot read " + path.string() + ": " + system_reason());
  }
  const long size = std::ftell(file.get());
  if (size < 0) throw DataError(name_, "cannot read " + path.string() + ": " + system_reason());
  if (size % record_size != 0) {
    throw DataError(name_, "its size of " + std::to_string(size) +
                               " bytes is not a whole number of " + std::to_string(record_size) +
                               "-byte records");
  }
  if (size / record_size > std::numeric_limits<num>::max()) {
    throw DataError(name_, "holds more records than a 16-bit record number can reach");
  }
  count_ = static_cast<int>(size / record_size);
  file_ = std::move(file);
}

std::string RecordFile::read(int number) {
  if (!file_) throw DataError(name_.empty() ? "record file" : name_, "the file is not open");
  if (number < 1 || number > count_) {
    throw DataError(name_, "record " + std::to_string(number) + " asked for, but the file holds " +
                               std::to_string(count_) + " records");
  }
  std::string bytes(static_cast<std::size_t>(record_size_), '\0');
  const long offset = static_cast<long>(number - 1) * record_size_;
  std::clearerr(file_.get());
  if (std::fseek(file_.get(), offset, SEEK_SET) != 0 ||
      std::fread(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
    throw DataError(name_, "cannot read record " + std::to_string(number));
  }
  return bytes;
}

void RecordFiles::open(const std::filesystem::path& dir) {
  close();
  RecordFile rooms;
  RecordFile texts;
  rooms.open(dir / room_file_name, room_record_size);
  texts.open(dir / text_file_name, text_record_size);
  rooms_ = std::move(rooms);
  texts_ = std::move(texts);
}

}  // namespace qv
