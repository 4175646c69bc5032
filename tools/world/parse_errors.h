// What a YAML parse error tells an author: the parser's own words and a
// hint at the usual cause.
#pragma once

#include <string>

namespace qv::world {

// "YAML: end of map not found (check the indentation of this line or the
// one above)". `line` is the source line the parser stopped on, when known.
std::string parse_error_message(const std::string& parser_message, const std::string& line = "");

// Said once after the parse errors: nothing else was checked.
inline constexpr const char* checks_skipped_note =
    "the other checks were skipped: fix the parse errors first";

}  // namespace qv::world
