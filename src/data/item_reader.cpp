#include "data/item_reader.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace qv {

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}
bool is_line_end(char c) {
  return c == '\r' || c == '\n';
}
bool is_separator(char c) {
  return c == ',' || is_line_end(c);
}

// The first double quote or line end from `from`, or `end`. A scrambled
// string of plain text has only bytes of 0x80 and above: whole words of
// those are passed over at once, and the word holding its closing quote
// points to it.
const char* string_end(const char* from, const char* end) {
  constexpr std::uint64_t high_bits = 0x8080808080808080u;
  const char* p = from;
  for (; end - p >= 8; p += 8) {
    std::uint64_t bytes;
    std::memcpy(&bytes, p, 8);
    if (const std::uint64_t low = ~bytes & high_bits; low != 0) {
      // The first byte below 0x80, wherever the host keeps it in the word.
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(low)
                                                                 : std::countl_zero(low);
      p += bit / 8;
      break;
    }
  }
  while (p != end && *p != '"' && !is_line_end(*p)) ++p;
  return p;
}

}  // namespace

std::string show_raw(std::string_view raw) {
  constexpr std::size_t shown = 20;
  std::string out = "\"";
  for (std::size_t i = 0; i < raw.size() && i < shown; ++i) {
    const auto c = static_cast<unsigned char>(raw[i]);
    // The backslash is escaped as well, as \x5C, so that a \x in the result always stands for an
    // escaped byte.
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out.push_back(static_cast<char>(c));
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  out += "\"";
  if (raw.size() > shown) out += "...";
  return out;
}

void ItemReader::skip_blanks() {
  while (!at_end() && is_blank(peek())) ++next_;
}

void ItemReader::skip_blanks_and_line_ends() {
  const char* p = next_;
  while (p != end_) {
    const char c = *p;
    // Most often the item starts at once: anything above a blank ends it.
    if (static_cast<unsigned char>(c) > ' ') break;
    if (is_blank(c)) {
      ++p;
    } else if (c == '\n') {
      ++p;
      ++line_;
    } else if (c == '\r') {
      // CR LF and a lone CR each end one line, as a lone LF does.
      ++p;
      if (p != end_ && *p == '\n') ++p;
      ++line_;
    } else {
      break;
    }
  }
  next_ = p;
}

bool ItemReader::at_end_of_items() {
  skip_blanks_and_line_ends();
  return at_end();
}

std::string_view ItemReader::raw_item() const {
  const char* end = next_;
  while (end != end_ && !is_separator(*end)) ++end;
  while (end != next_ && is_blank(end[-1])) --end;
  return {next_, static_cast<std::size_t>(end - next_)};
}

void ItemReader::finish_after_blanks() {
  skip_blanks();
  if (at_end()) return;
  if (peek() == ',') {
    ++next_;
    return;
  }
  if (is_line_end(peek())) return;  // counted by the next begin_item()
  fault("a comma or a line end", show_raw(raw_item()));
}

void ItemReader::fault(const std::string& expected, const std::string& found) const {
  throw ItemFault("expected " + expected + ", found " + found);
}

num ItemReader::read_number() {
  begin_item();
  // Nearly every number is a few digits and its separator, read here in
  // one pass; anything else is left to checked_number, which names the
  // fault.
  constexpr std::ptrdiff_t most_digits = 4;  // below any 16-bit limit
  const char* p = next_;
  const bool negative = p != end_ && *p == '-';
  p += negative ? 1 : 0;
  const char* const first_digit = p;
  int value = 0;
  for (; p != end_ && p - first_digit < most_digits; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) break;
    value = value * 10 + static_cast<int>(digit);
  }
  if (p != first_digit) {
    if (p == end_ || is_line_end(*p)) {
      next_ = p;  // a line end is counted by the next begin_item()
      return static_cast<num>(negative ? -value : value);
    }
    if (*p == ',') {
      next_ = p + 1;
      return static_cast<num>(negative ? -value : value);
    }
  }
  return checked_number();
}

num ItemReader::checked_number() {
  if (at_end()) fault("a number", "end of file");
  if (peek() == ',') fault("a number", "an empty item");
  if (peek() == '"') fault("a number", "a string");
  const std::string_view raw = raw_item();
  std::size_t i = 0;
  bool negative = false;
  if (i < raw.size() && (raw[i] == '-' || raw[i] == '+')) negative = raw[i++] == '-';
  if (i == raw.size()) fault("a number", show_raw(raw));
  long value = 0;
  for (; i < raw.size(); ++i) {
    if (raw[i] < '0' || raw[i] > '9') fault("a number", show_raw(raw));
    // Stop growing once far out of range; the digits are still checked.
    if (value <= 100000) value = value * 10 + (raw[i] - '0');
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<num>::min() || value > std::numeric_limits<num>::max()) {
    fault("a number from -32768 to 32767", show_raw(raw));
  }
  next_ += raw.size();
  finish_item();
  return static_cast<num>(value);
}

std::string_view ItemReader::read_string() {
  begin_item();
  if (at_end()) fault("a string", "end of file");
  if (peek() != '"') {
    if (peek() == ',') fault("a string in double quotes", "an empty item");
    fault("a string in double quotes", show_raw(raw_item()));
  }
  const char* const start = next_ + 1;
  const char* const end = string_end(start, end_);
  if (end == end_) fault("a closing double quote", "end of file");
  if (*end != '"') fault("a closing double quote", "a line end");
  next_ = end + 1;
  finish_item();
  return {start, static_cast<std::size_t>(end - start)};
}

}  // namespace qv
