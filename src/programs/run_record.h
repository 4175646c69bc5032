// How a --transcript file records each run, so that the replay tool can
// play it again: a header before the game's lines (the program and its
// version, the date, the seed and the world), and after them every key
// the game took, one line for each Return.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct RunHeader {
  std::string program;  // "quorvane 1.0"
  std::string date;     // "2027-01-02T21:30:00Z"
  std::uint32_t seed = 0;
  std::filesystem::path world;
};

// The header's lines, from "==== Quorvane transcript ====".
std::string run_header_text(const RunHeader& header);

// The record of the keys (a key stream, as the replay tool reads it) and
// the line that ends the run.
std::string run_keys_text(std::string_view keys);

// The time now, in UTC, as the header gives it.
std::string utc_date_now();

// A run as read back from a transcript.
struct RecordedRun {
  std::optional<std::uint32_t> seed;
  std::filesystem::path world;
  std::optional<std::string> keys;  // none: the run never ended
};

// Every run the text holds, in order; lines that are not a header's or a
// key record's are the game's, and left alone.
std::vector<RecordedRun> read_recorded_runs(std::string_view text);

}  // namespace qv
