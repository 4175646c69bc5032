#include "data/record_files.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include "data/data_error.h"
#include "data/scramble.h"

namespace qv {

namespace {

// Byte offsets of the numbers after the 600 bytes of lines.
constexpr std::size_t exits_at = 600;
constexpr std::size_t landing_at = 624;
constexpr std::size_t door_direction_at = 626;
constexpr std::size_t door_destination_at = 628;
constexpr std::size_t dark_at = 630;
constexpr std::size_t high_at = 632;
constexpr std::size_t object_9_at = 640;
constexpr std::size_t door_at = 642;
constexpr std::size_t object_10_at = 644;
constexpr std::size_t object_53_at = 646;
constexpr std::size_t object_39_at = 648;
constexpr std::size_t object_11_at = 650;
constexpr std::size_t object_12_at = 652;
constexpr std::size_t extra_text_at = 654;
constexpr std::size_t text_lines_at = 2;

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
  for (int d = 1; d <= direction_count; ++d) {
    put(bytes, exits_at + 2 * static_cast<std::size_t>(d - 1), r.exits[d]);
  }
  put(bytes, landing_at, r.landing_location);
  put(bytes, door_direction_at, r.door_direction);
  put(bytes, door_destination_at, r.door_destination);
  put(bytes, dark_at, r.dark);
  put(bytes, high_at, r.high);
  put(bytes, object_9_at, r.has_object_9);
  put(bytes, door_at, r.has_door);
  put(bytes, object_10_at, r.has_object_10);
  put(bytes, object_53_at, r.has_object_53);
  put(bytes, object_39_at, r.has_object_39);
  put(bytes, object_11_at, r.has_object_11);
  put(bytes, object_12_at, r.has_object_12);
  put(bytes, extra_text_at, r.extra_text);
  return bytes;
}

RoomRecord decode_room_record(const std::string& bytes) {
  check_size(bytes, room_record_size, "ROOM.DAT");
  RoomRecord r;
  r.lines = unscramble_lines(std::string_view(bytes).substr(0, record_text_size));
  for (int d = 1; d <= direction_count; ++d) {
    r.exits[d] = get(bytes, exits_at + 2 * static_cast<std::size_t>(d - 1));
  }
  r.landing_location = get(bytes, landing_at);
  r.door_direction = get(bytes, door_direction_at);
  r.door_destination = get(bytes, door_destination_at);
  r.dark = get(bytes, dark_at);
  r.high = get(bytes, high_at);
  r.has_object_9 = get(bytes, object_9_at);
  r.has_door = get(bytes, door_at);
  r.has_object_10 = get(bytes, object_10_at);
  r.has_object_53 = get(bytes, object_53_at);
  r.has_object_39 = get(bytes, object_39_at);
  r.has_object_11 = get(bytes, object_11_at);
  r.has_object_12 = get(bytes, object_12_at);
  r.extra_text = get(bytes, extra_text_at);
  return r;
}

std::string encode_text_record(const TextRecord& t) {
  std::string bytes(text_record_size, '\0');
  put(bytes, 0, t.alternate);
  bytes.replace(text_lines_at, record_text_size, scramble_lines(t.lines));
  return bytes;
}

TextRecord decode_text_record(const std::string& bytes) {
  check_size(bytes, text_record_size, "Text.Dat");
  TextRecord t;
  t.alternate = get(bytes, 0);
  t.lines = unscramble_lines(std::string_view(bytes).substr(text_lines_at, record_text_size));
  return t;
}

void RecordFile::open(const std::filesystem::path& path, int record_size) {
  close();
  count_ = 0;
  record_size_ = record_size;
  name_ = path.filename().string();

  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    throw DataError(name_, "cannot open " + path.string() + ": it is a folder, not a file");
  }
  std::unique_ptr<std::FILE, Closer> file(std::fopen(path.string().c_str(), "rb"));
  if (!file) throw DataError(name_, "cannot open " + path.string() + ": " + system_reason());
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
  rooms.open(dir / "ROOM.DAT", room_record_size);
  texts.open(dir / "Text.Dat", text_record_size);
  rooms_ = std::move(rooms);
  texts_ = std::move(texts);
}

}  // namespace qv
