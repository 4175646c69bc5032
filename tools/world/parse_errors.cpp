#include "world/parse_errors.h"

namespace qv::world {

namespace {

bool holds(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The parser stops where the structure stops making sense, which is on
// the faulty line or just after it.
std::string hint_for(const std::string& message) {
  if (holds(message, "flow")) return "a { or [ on this line or above is not closed";
  if (holds(message, "EOF in scalar") || holds(message, "end of string"))
    return "a quote on this line or above is not closed";
  return "check the indentation of this line or the one above";
}

}  // namespace

std::string parse_error_message(const std::string& parser_message) {
  return "YAML: " + parser_message + " (" + hint_for(parser_message) + ")";
}

}  // namespace qv::world
