#include "world/parse_errors.h"

namespace qv::world {

namespace {

bool holds(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// "name: The Hall: East": the second ": " reads as a map inside a value.
bool value_holds_colon(const std::string& line) {
  const std::size_t key_end = line.find(": ");
  if (key_end == std::string::npos) return false;
  const std::size_t value = line.find_first_not_of(' ', key_end + 2);
  if (value == std::string::npos) return false;
  const char first = line[value];
  if (first == '"' || first == '\'' || first == '{' || first == '[' || first == '|' || first == '>')
    return false;
  return line.find(": ", value) != std::string::npos;
}

// The parser stops where the structure stops making sense, which is on
// the faulty line or just after it.
std::string hint_for(const std::string& message, const std::string& line) {
  if (value_holds_colon(line)) return "put quotes around a value that holds ': '";
  if (holds(message, "stray")) return "remove it, or put quotes around the value it belongs to";
  if (holds(message, "second value")) return "is a ':' missing, or a '-' before a list item?";
  if (holds(message, "flow")) return "a { or [ on this line or above is not closed";
  if (holds(message, "EOF in scalar") || holds(message, "end of string"))
    return "a quote on this line or above is not closed";
  return "check the indentation of this line or the one above";
}

}  // namespace

std::string parse_error_message(const std::string& parser_message, const std::string& line) {
  return "YAML: " + parser_message + " (" + hint_for(parser_message, line) + ")";
}

}  // namespace qv::world
