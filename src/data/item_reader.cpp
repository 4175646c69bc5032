#include "data/item_reader.h"

#include <cstdio>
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

}  // namespace

std::string show_raw(std::string_view raw) {
  constexpr std::size_t shown = 20;
  std::string out = "\"";
  for (std::size_t i = 0; i < raw.size() && i < shown; ++i) {
    const auto c = static_cast<unsigned char>(raw[i]);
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
  while (!at_end() && is_blank(peek())) ++pos_;
}

void ItemReader::skip_blanks_and_line_ends() {
  const char* const text = text_.data();
  const std::size_t n = text_.size();
  std::size_t i = pos_;
  for (; i < n; ++i) {
    const char c = text[i];
    if (is_blank(c)) continue;
    // CR LF, a lone LF and a lone CR each end one line.
    if (c == '\n' || (c == '\r' && (i + 1 == n || text[i + 1] != '\n'))) {
      ++line_;
    } else if (c != '\r') {
      break;
    }
  }
  pos_ = i;
}

bool ItemReader::at_end_of_items() {
  skip_blanks_and_line_ends();
  return at_end();
}

void ItemReader::begin_item() {
  ++item_;
  skip_blanks_and_line_ends();
}

std::string_view ItemReader::raw_item() const {
  std::size_t end = pos_;
  while (end < text_.size() && !is_separator(text_[end])) ++end;
  std::size_t last = end;
  while (last > pos_ && is_blank(text_[last - 1])) --last;
  return text_.substr(pos_, last - pos_);
}

void ItemReader::finish_item() {
  skip_blanks();
  if (at_end()) return;
  if (peek() == ',') {
    ++pos_;
    return;
  }
  if (is_line_end(peek())) return;  // counted by the next begin_item()
  fault("a comma or a line end", show_raw(raw_item()));
}

void ItemReader::fault(const std::string& expected, const std::string& found) const {
  throw ItemFault("expected " + expected + ", found " + found);
}

std::optional<num> ItemReader::plain_number() {
  constexpr std::ptrdiff_t most_digits = 5;  // enough for any 16-bit value
  const char* const start = text_.data();
  const char* const end = start + text_.size();
  const char* p = start + pos_;
  const bool negative = p != end && *p == '-';
  if (p != end && (*p == '-' || *p == '+')) ++p;
  const char* const first_digit = p;
  int value = 0;
  while (p != end && p - first_digit < most_digits && *p >= '0' && *p <= '9') {
    value = value * 10 + (*p++ - '0');
  }
  if (p == first_digit) return std::nullopt;
  if (negative) value = -value;
  if (value < std::numeric_limits<num>::min() || value > std::numeric_limits<num>::max()) {
    return std::nullopt;
  }
  // Nearly always the separator follows the digits at once.
  const char* after = p;
  while (after != end && is_blank(*after)) ++after;
  if (after != end && *after == ',') {
    pos_ = static_cast<std::size_t>(after + 1 - start);
  } else if (after == end || is_line_end(*after)) {
    pos_ = static_cast<std::size_t>(after - start);  // counted by the next begin_item()
  } else {
    return std::nullopt;
  }
  return static_cast<num>(value);
}

num ItemReader::read_number() {
  begin_item();
  if (const std::optional<num> quick = plain_number()) return *quick;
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
  pos_ += raw.size();
  finish_item();
  return static_cast<num>(value);
}

std::string ItemReader::read_string() {
  begin_item();
  if (at_end()) fault("a string", "end of file");
  if (peek() != '"') {
    if (peek() == ',') fault("a string in double quotes", "an empty item");
    fault("a string in double quotes", show_raw(raw_item()));
  }
  const std::size_t start = pos_ + 1;
  std::size_t end = start;
  while (end < text_.size() && text_[end] != '"' && !is_line_end(text_[end])) ++end;
  if (end == text_.size() || text_[end] != '"') {
    fault("a closing double quote", end == text_.size() ? "end of file" : "a line end");
  }
  pos_ = end + 1;
  finish_item();
  return std::string(text_.substr(start, end - start));
}

}  // namespace qv
