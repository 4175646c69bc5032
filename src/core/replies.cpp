#include "core/replies.h"

namespace qv::replies {

// Copies the text up to each hole, then the piece. Spare holes stay as "{}", spare pieces are
// dropped, and braces inside a piece are never searched.
std::string fill(std::string_view text, std::initializer_list<std::string_view> pieces) {
  std::string filled;
  const std::string_view* piece = pieces.begin();
  std::size_t at = 0;
  for (std::size_t hole = text.find("{}"); hole != std::string_view::npos && piece != pieces.end();
       hole = text.find("{}", at)) {
    filled.append(text.substr(at, hole - at)).append(*piece++);
    at = hole + 2;
  }
  return filled.append(text.substr(at));
}

}  // namespace qv::replies
