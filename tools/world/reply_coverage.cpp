/*
 * Checks which of the engine's replies turn up in play transcripts. A reply is a template with
 * "{}" holes, so it is cut into its fixed pieces, and a transcript line shows it when it holds
 * them in order. Exceptions are checked both ways: against the replies that are shown, and against
 * the names that exist. The report shares the transcript reader of the prose check and fails if
 * any of the three lists has an entry.
 */
#include "world/reply_coverage.h"

#include <algorithm>
#include <ostream>

#include "world/prose_coverage.h"

namespace qv::world {

namespace {

// The text cut at its holes, trailing blanks dropped first: a line of a
// transcript keeps none.
std::vector<std::string_view> pieces_of(std::string_view text) {
  // For an empty or all-blank text the search gives npos, and npos + 1 wraps to 0, leaving an
  // empty view.
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0;;) {
    const std::size_t hole = text.find("{}", at);
    // "You see {} here." gives "You see " and " here."; a hole at the very end gives an empty last
    // piece, which matches anywhere.
    pieces.push_back(text.substr(at, hole == std::string_view::npos ? hole : hole - at));
    if (hole == std::string_view::npos) return pieces;
    at = hole + 2;
  }
}

bool holds_in_order(std::string_view line, const std::vector<std::string_view>& pieces) {
  std::size_t at = 0;
  for (const std::string_view piece : pieces) {
    // Taking the earliest match leaves the most room for later pieces. In "You see a lamp here."
    // the first piece ends at 8 and " here." is found at 14.
    const std::size_t found = line.find(piece, at);
    if (found == std::string_view::npos) return false;
    at = found + piece.size();
  }
  return true;
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool shows_reply(std::string_view text, const std::vector<std::string>& lines) {
  const std::vector<std::string_view> pieces = pieces_of(text);
  // One line must hold all the pieces; they are never gathered from several.
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return holds_in_order(line, pieces); });
}

ReplyCoverage reply_coverage(std::span<const replies::Listed> all,
                             const std::vector<std::string>& lines,
                             const std::vector<std::string>& excepted) {
  ReplyCoverage coverage;
  for (const replies::Listed& r : all) {
    const bool shown = shows_reply(r.text, lines);
    if (!contains(excepted, r.name)) {
      if (!shown) coverage.unseen.push_back(r);
    } else if (shown) {
      coverage.excepted_shown.emplace_back(r.name);
    }
  }
  // Catches a misspelt or outdated name, which the loop above cannot meet because it walks the
  // replies. A name listed twice is reported twice here.
  for (const std::string& name : excepted) {
    const bool known = std::any_of(all.begin(), all.end(),
                                   [&](const replies::Listed& r) { return r.name == name; });
    if (!known) coverage.excepted_unknown.push_back(name);
  }
  return coverage;
}

int report_reply_coverage(const std::vector<std::filesystem::path>& transcripts,
                          const std::vector<std::string>& excepted, std::ostream& out) {
  std::vector<std::string> lines;
  if (!read_transcripts(transcripts, lines, out)) return 1;
  const ReplyCoverage coverage = reply_coverage(replies::all, lines, excepted);
  for (const replies::Listed& r : coverage.unseen)
    out << "reply " << r.name << " is not shown by any transcript: " << r.text << '\n';
  if (!coverage.unseen.empty())
    out << coverage.unseen.size() << " reply(s) of the engine not shown by any transcript\n";
  for (const std::string& name : coverage.excepted_shown)
    out << "reply " << name << " is excepted, but a transcript shows it\n";
  for (const std::string& name : coverage.excepted_unknown)
    out << "reply " << name << " is excepted, but no reply has that name\n";
  const bool clean = coverage.unseen.empty() && coverage.excepted_shown.empty() &&
                     coverage.excepted_unknown.empty();
  return clean ? 0 : 1;
}

}  // namespace qv::world
