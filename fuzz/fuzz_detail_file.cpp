// Fuzzes the Detail.Fil reader: any bytes must give either the details or a
// DataError, and details that were read must format and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/data_error.h"
#include "data/detail_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  constexpr int rooms = 140;
  constexpr int objects = 85;
  qv::WorldDetails details;
  try {
    details = qv::parse_detail_file(text, rooms, objects);
  } catch (const qv::DataError& e) {
    if (std::string(e.what()).empty()) std::abort();
    return 0;
  }
  if (qv::parse_detail_file(qv::format_detail_file(details), rooms, objects) != details) {
    std::abort();
  }
  return 0;
}
