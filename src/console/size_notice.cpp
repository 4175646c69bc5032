/*
 * Several wordings, from the fullest to the shortest, are wrapped to the width in turn, and the
 * first with no more lines than the height is used. If none fits, the last one loses its bottom
 * lines.
 */
#include "console/size_notice.h"

#include <sstream>

#include "console/screen.h"

namespace qv {
namespace {

// Words of `text` gathered into lines of at most `width` characters; a
// word longer than the width is cut.
std::vector<std::string> wrapped(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  std::string line;
  const auto limit = static_cast<std::size_t>(width);
  while (words >> word) {
    if (word.size() > limit) word.resize(limit);
    // The 1 is the space before the word: at width 10, "Please" and "make" would need 11, so
    // "make" starts a new line.
    if (!line.empty() && line.size() + 1 + word.size() > limit) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> size_notice(int width, int height) {
  if (width < 1 || height < 1) return {};
  const std::string needed = std::to_string(screen_cols) + " x " + std::to_string(screen_rows);
  const std::string wordings[] = {
      "Quorvane needs a terminal of at least " + needed + ". This one is " + std::to_string(width) +
          " x " + std::to_string(height) + ": please make it larger.",
      "Quorvane needs " + needed + ": please make this terminal larger.",
      "Please make this terminal " + needed + ".",
  };
  std::vector<std::string> lines;
  for (const std::string& wording : wordings) {
    lines = wrapped(wording, width);
    if (lines.size() <= static_cast<std::size_t>(height)) return lines;
  }
  // Here lines holds the shortest wording and is too long, so this only cuts: at 10 x 3, "80 x
  // 25." is dropped.
  lines.resize(static_cast<std::size_t>(height));
  return lines;
}

}  // namespace qv
