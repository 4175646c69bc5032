/*
 * Writes a run's header and keys as transcript text, and parses such text back into runs. Both
 * directions share the marker lines and field names below, so changing one leaves transcripts
 * already written unreadable. Keys are split at each line feed, escaped and prefixed with a bar;
 * the reader strips the bar, unescapes and joins the lines, which gives back the same bytes. The
 * header text has to come before the key text, since the reader ignores everything ahead of the
 * first header.
 */
#include "programs/run_record.h"

#include <algorithm>
#include <ctime>

#include "programs/game_options.h"

namespace qv {
namespace {

constexpr std::string_view header_line = "==== Quorvane transcript ====";
constexpr std::string_view header_end = "====";
constexpr std::string_view keys_line =
    "==== Keys typed (quorvane-replay --from-transcript FILE plays them again) ====";
constexpr std::string_view end_line = "==== End of run ====";
constexpr std::string_view seed_field = "Seed: ";
constexpr std::string_view world_field = "World: ";
// Each line of the key record stands for its keys; Return joins them.
constexpr char key_line_mark = '|';

constexpr char hex_digits[] = "0123456789ABCDEF";

// Printable bytes as they are, but for the backslash and a blank that ends
// a line (which mail and editors drop); any other byte as \xHH.
std::string escaped(std::string_view keys) {
  std::string text;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Unsigned, because a negative char would index hex_digits out of bounds; byte 0xE9 gives the
    // digits 14 and 9, written \xE9.
    const auto byte = static_cast<unsigned char>(keys[i]);
    const bool last = i + 1 == keys.size();
    if (byte == '\\') {
      text += "\\\\";
    } else if (byte > ' ' && byte <= '~') {
      text += static_cast<char>(byte);
    } else if (byte == ' ' && !last) {
      text += ' ';
    } else {
      text += "\\x";
      text += hex_digits[byte >> 4];
      text += hex_digits[byte & 15];
    }
  }
  return text;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The keys of one line of the record; nothing for a line it cannot read.
std::optional<std::string> unescaped(std::string_view text) {
  std::string keys;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      keys += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '\\') {
      keys += '\\';
      ++i;
    } else if (i + 3 < text.size() && text[i + 1] == 'x' && hex_value(text[i + 2]) >= 0 &&
               hex_value(text[i + 3]) >= 0) {
      // For \x1B this is 1 * 16 + 11 = 27. The loop's own step passes the backslash, so 3 more are
      // skipped, not 4.
      keys += static_cast<char>(hex_value(text[i + 2]) * 16 + hex_value(text[i + 3]));
      i += 3;
    } else {
      return std::nullopt;
    }
  }
  return keys;
}

}  // namespace

std::string run_header_text(const RunHeader& header) {
  return std::string(header_line) + "\nProgram: " + header.program + "\nDate: " + header.date +
         "\n" + std::string(seed_field) + std::to_string(header.seed) + "\n" +
         std::string(world_field) + header.world.string() + "\n" + std::string(header_end) + "\n";
}

std::string run_keys_text(std::string_view keys) {
  std::string text = std::string(keys_line) + "\n";
  std::size_t from = 0;
  for (;;) {
    const std::size_t end = keys.find('\n', from);
    // After the last line feed end is npos, and substr cuts the oversized count to what remains.
    // Keys "ab\n" give the lines "|ab" and "|", so a final Return survives.
    text += key_line_mark + escaped(keys.substr(from, end - from)) + "\n";
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  return text + std::string(end_line) + "\n";
}

std::string utc_date_now() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // Holds 20 characters and the terminating null, which sizeof counts too.
  char text[sizeof "2027-01-02T21:30:00Z"];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// A header line starts a new run whatever part is being read, so a run that was cut short stays in
// the list without keys.
std::vector<RecordedRun> read_recorded_runs(std::string_view text) {
  enum class Part { game, header, keys } part = Part::game;
  std::vector<RecordedRun> runs;
  std::string keys;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string line(text.substr(0, end));
    // The last line may lack its line feed; end is then the text's size, and the clamp keeps
    // remove_prefix within bounds.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a copy through mail
    if (line == header_line) {
      runs.emplace_back();
      part = Part::header;
    } else if (runs.empty()) {
      continue;
    } else if (part == Part::header) {
      if (line == header_end) part = Part::game;
      if (line.starts_with(seed_field))
        runs.back().seed = parse_seed(line.substr(seed_field.size()));
      if (line.starts_with(world_field)) runs.back().world = line.substr(world_field.size());
    } else if (part == Part::game && line == keys_line) {
      part = Part::keys;
      keys.clear();
    } else if (part == Part::keys && line == end_line) {
      // The lines "|ab" and "|" have built "ab\n\n" by now, cut here to "ab\n". A record without
      // lines leaves keys empty, where pop_back would be undefined.
      if (!keys.empty()) keys.pop_back();  // the Return after the last line is none
      runs.back().keys = keys;
      part = Part::game;
    } else if (part == Part::keys) {
      const std::optional<std::string> got = line.starts_with(key_line_mark)
                                                 ? unescaped(std::string_view(line).substr(1))
                                                 : std::nullopt;
      if (!got) {
        part = Part::game;  // not a record after all: the run's keys are lost
        continue;
      }
      keys += *got + '\n';
    }
  }
  return runs;
}

}  // namespace qv
