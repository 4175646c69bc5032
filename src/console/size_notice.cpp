/*
 * Builds the message shown when a terminal is too small, fitted to that terminal's own size. The
 * wordings run from fullest to shortest; each is wrapped to the width, and the first that fits the
 * height is used.
 */
#include "console/size_notice.h"

#include <algorithm>
#include <sstream>

#include "console/screen.h"
#include "console/terminal_view.h"

namespace qv {
namespace {

// Joins the parts of a size so that wrapping never parts them.
constexpr char unbroken_blank = '\x1f';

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
    // The 1 is the blank between words: at width 10, a line of 5 and a word of 5 need 11, so the
    // word starts a new line.
    if (!line.empty() && line.size() + 1 + word.size() > limit) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  // Only now, as real blanks any earlier would let the stream split a size into separate words.
  for (std::string& l : lines) std::replace(l.begin(), l.end(), unbroken_blank, ' ');
  return lines;
}

std::string size_text(int width, int height) {
  return std::to_string(width) + unbroken_blank + 'x' + unbroken_blank + std::to_string(height);
}

}  // namespace

std::vector<std::string> size_notice(int width, int height) {
  // Past this point both are at least 1, so the casts to an unsigned size are sound.
  if (width < 1 || height < 1) return {};
  const std::string needed = size_text(screen_cols, fewest_terminal_rows);
  const std::string leave = "press Ctrl-C to leave.";
  const std::string plain = "quorvane --plain plays in any terminal.";
  const std::string wordings[] = {
      "Quorvane needs a terminal of at least " + needed + ". This one is " +
          size_text(width, height) + ": please make it larger, or " + leave + " " + plain,
      "Quorvane needs " + needed + ": make this terminal larger, or " + leave + " " + plain,
      "Quorvane needs " + needed + ". Ctrl-C leaves; quorvane --plain plays anywhere.",
      "Needs " + needed + ". Ctrl-C leaves.",
  };
  std::vector<std::string> lines;
  for (const std::string& wording : wordings) {
    lines = wrapped(wording, width);
    if (lines.size() <= static_cast<std::size_t>(height)) return lines;
  }
  // Reached only when even the shortest wording has too many lines, so this cuts from the end and
  // never adds empty ones.
  lines.resize(static_cast<std::size_t>(height));
  return lines;
}

}  // namespace qv
