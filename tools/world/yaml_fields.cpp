/*
 * Turns parsed YAML nodes into numbers, flags, strings, directions and prose, and sends each
 * misfit to the diagnostics with its source position. A map is wrapped in MapFields, its known
 * fields are taken and handed to the read functions, and finish() comes last to report what is
 * left. An empty optional from a read function means the error is already reported, while one from
 * take() only means there is no such entry left to take. Prose also passes through
 * split_text_lines and place_text_lines, so that messages can point at a single line of it.
 */
#include "world/yaml_fields.h"

#include <charconv>

#include "world/directions.h"

namespace qv::world {

namespace {

std::string kind_of(const YAML::Node& node) {
  if (node.IsMap()) return "a map";
  if (node.IsSequence()) return "a list";
  if (node.IsNull()) return "nothing";
  return quote(node.Scalar());
}

bool is_blank(std::string_view s) {
  return s.find_first_not_of(' ') == std::string_view::npos;
}

// Trims spaces only, so a tab at the end stays. A line of nothing but spaces becomes empty.
std::string right_trimmed(std::string s) {
  const auto end = s.find_last_not_of(' ');
  s.erase(end == std::string::npos ? 0 : end + 1);
  return s;
}

}  // namespace

// `file` and `diags` are kept by reference and must outlive this object.
MapFields::MapFields(const YAML::Node& map, const SourceFile& file, Diagnostics& diags,
                     std::string what)
    : file_(file), diags_(diags), what_(std::move(what)) {
  for (const auto& item : map) {
    // A key that is null, a list or a map is filed under the empty string, so it matches no named
    // field and comes out of finish() as unknown.
    const std::string key = item.first.IsScalar() ? item.first.Scalar() : "";
    const SourcePos pos = file.pos(item.first);
    bool duplicate = false;
    for (const Entry& e : entries_) {
      if (e.key == key) {
        diags_.error(pos, what_ + ": " + key + " is given twice (first on line " +
                              std::to_string(e.pos.line) + ")");
        duplicate = true;
      }
    }
    // The first entry wins. Keys in entries_ thus stay unique, and a third use of a key also
    // points back to the first line.
    if (!duplicate) entries_.push_back({key, item.second, pos});
  }
}

std::optional<YAML::Node> MapFields::take(const std::string& key) {
  // Recorded even when the field is absent, because finish() draws its spelling suggestions from
  // this list. Calling finish() before the last take() would report valid fields as unknown.
  asked_.push_back(key);
  for (Entry& e : entries_) {
    if (e.key == key && !e.taken) {
      e.taken = true;
      return e.value;
    }
  }
  return std::nullopt;
}

void MapFields::finish() {
  for (Entry& e : entries_) {
    if (!e.taken) {
      diags_.error(e.pos, what_ + ": unknown field " + quote(e.key) + did_you_mean(e.key, asked_));
      // Keeps a second call from repeating the message.
      e.taken = true;
    }
  }
}

// `min` and `max` must fit an int, since the value is narrowed once it has passed the range check.
std::optional<int> read_int(const YAML::Node& node, const SourceFile& file, Diagnostics& diags,
                            const std::string& what, long min, long max) {
  const std::string text = node.IsScalar() ? node.Scalar() : "";
  long value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars takes a minus sign but no plus, so the plus is stepped over first.
  if (first != last && *first == '+') ++first;
  const auto [end, fault] = std::from_chars(first, last, value);
  // The number must use up the whole text: "12x" stops at the x and "1.5" at the point, so both
  // are refused here. A number too big for a long has all its digits consumed, passes this test
  // and gets the range message below.
  if (!node.IsScalar() || text.empty() || fault == std::errc::invalid_argument || end != last) {
    diags.error(file.pos(node), what + " must be a whole number, not " + kind_of(node));
    return std::nullopt;
  }
  if (fault == std::errc::result_out_of_range || value < min || value > max) {
    diags.error(file.pos(node), what + " must be from " + std::to_string(min) + " to " +
                                    std::to_string(max) + ", not " + text);
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// Spellings are matched exactly, so "True" is refused.
std::optional<bool> read_bool(const YAML::Node& node, const SourceFile& file, Diagnostics& diags,
                              const std::string& what) {
  if (node.IsScalar()) {
    const std::string& s = node.Scalar();
    if (s == "true" || s == "yes" || s == "on" || s == "1") return true;
    if (s == "false" || s == "no" || s == "off" || s == "0") return false;
  }
  diags.error(file.pos(node), what + " must be true or false, not " + kind_of(node));
  return std::nullopt;
}

// Gives an int, and unlike read_bool does not take "on" or "off".
std::optional<int> read_flag(const YAML::Node& node, const SourceFile& file, Diagnostics& diags,
                             const std::string& what) {
  if (node.IsScalar()) {
    const std::string& s = node.Scalar();
    if (s == "1" || s == "true" || s == "yes") return 1;
    if (s == "0" || s == "false" || s == "no") return 0;
  }
  diags.error(file.pos(node), what + " must be 0 or 1, not " + kind_of(node));
  return std::nullopt;
}

std::optional<std::string> read_string(const YAML::Node& node, const SourceFile& file,
                                       Diagnostics& diags, const std::string& what) {
  if (node.IsNull()) return std::string();
  if (!node.IsScalar()) {
    diags.error(file.pos(node), what + " must be text, not " + kind_of(node));
    return std::nullopt;
  }
  return node.Scalar();
}

std::optional<int> read_direction(const YAML::Node& node, const SourceFile& file,
                                  Diagnostics& diags, const std::string& what) {
  if (node.IsScalar()) {
    const std::string& s = node.Scalar();
    // Directions count from 1, so 0 means the word was not recognised and the text is tried as a
    // number.
    if (const int d = direction_number(s)) return d;
    int n = 0;
    const auto [end, fault] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (fault == std::errc{} && end == s.data() + s.size() && n >= 1 && n <= direction_count)
      return n;
  }
  diags.error(file.pos(node), what +
                                  " must be a direction (n ne e se s sw w nw u d in out, "
                                  "or 1 to 12), not " +
                                  kind_of(node));
  return std::nullopt;
}

std::vector<std::string> split_text_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // `start` may equal the size: after a final newline this adds one last empty line, which the
  // trimming below removes. "a\n\nb\n" gives "a", "", "b", and empty text gives no lines.
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t stop = end == std::string::npos ? text.size() : end;
    std::string line = text.substr(start, stop - start);
    // The carriage return goes first, or it would shield the blanks before it from trimming.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(right_trimmed(std::move(line)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<int> place_text_lines(const std::vector<std::string>& lines, const SourceFile& file,
                                  int scalar_line, bool block_scalar) {
  // Lines that are never matched keep the scalar's own line, which is also the answer for quoted
  // and plain text.
  std::vector<int> placed(lines.size(), scalar_line);
  if (!block_scalar) return placed;
  // file.lines[i] is source line i + 1; the block starts on the line after
  // its indicator.
  std::size_t cursor = static_cast<std::size_t>(scalar_line);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].empty()) {
      // An empty line has nothing to match, so it is taken to be the very next source line.
      placed[k] = static_cast<int>(cursor) + 1;
      ++cursor;
      continue;
    }
    for (std::size_t j = cursor; j < file.lines.size(); ++j) {
      const std::string raw = right_trimmed(file.lines[j]);
      // The source line may differ only by indentation in front; other text before the match rules
      // it out.
      if (raw.size() >= lines[k].size() && raw.ends_with(lines[k]) &&
          is_blank(std::string_view(raw).substr(0, raw.size() - lines[k].size()))) {
        placed[k] = static_cast<int>(j) + 1;
        // Moving past the match keeps repeated lines apart and in order. Without a match the
        // cursor stays, so a folded line joined from several source lines does not spoil the
        // search for later ones.
        cursor = j + 1;
        break;
      }
    }
  }
  return placed;
}

std::optional<TextBlock> read_text_block(const YAML::Node& node, const SourceFile& file,
                                         Diagnostics& diags, const std::string& what) {
  const auto text = read_string(node, file, diags, what);
  if (!text) return std::nullopt;
  TextBlock block;
  block.pos = file.pos(node);
  block.lines = split_text_lines(*text);
  bool block_scalar = false;
  const auto mark = node.Mark();
  // The mark counts lines from 0 and so indexes file.lines directly, whereas block.pos.line is one
  // higher. A node without a position has a negative line and is treated as no block scalar.
  if (mark.line >= 0 && static_cast<std::size_t>(mark.line) < file.lines.size()) {
    const std::string& raw = file.lines[static_cast<std::size_t>(mark.line)];
    const auto col = static_cast<std::size_t>(mark.column);
    block_scalar = col < raw.size() && (raw[col] == '|' || raw[col] == '>');
  }
  block.line_numbers = place_text_lines(block.lines, file, block.pos.line, block_scalar);
  return block;
}

}  // namespace qv::world
