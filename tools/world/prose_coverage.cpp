/*
 * Holds the prose of a world against the lines of play transcripts and lists what never appears.
 * The transcript lines go into one hash set, and each block of text from objects, rooms, scenery
 * and numbered texts is looked up in it line by line. Matching is by whole line, so a sentence
 * broken at another word counts as unseen. The report reads the files, runs the comparison and
 * turns its two lists, unseen lines and exceptions no longer needed, into output and an exit
 * status.
 */
#include "world/prose_coverage.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <unordered_set>

namespace qv::world {

namespace {

// Only the end is trimmed: leading spaces still count in a match. Dropping '\r' lets a transcript
// with CRLF line ends match, since getline removes just the '\n'.
std::string without_trailing_blanks(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

// The block's printable lines that `shown` lacks.
std::vector<UnseenLine> unseen_in(const TextBlock& block,
                                  const std::unordered_set<std::string>& shown) {
  std::vector<UnseenLine> unseen;
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    const std::string line = without_trailing_blanks(block.lines[i]);
    if (line.find_first_not_of(' ') == std::string::npos || shown.count(line)) continue;
    // A block with fewer line numbers than lines falls back on its own position, so the index
    // never runs past the end.
    const int at = i < block.line_numbers.size() ? block.line_numbers[i] : block.pos.line;
    unseen.push_back({{block.pos.file, at}, line});
  }
  return unseen;
}

void append(std::vector<UnseenLine>& to, const std::vector<UnseenLine>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// What the room's scenery says: each description, and each refusal of its
// own as a block of one line.
std::vector<UnseenLine> unseen_scenery(const RoomSource& r,
                                       const std::unordered_set<std::string>& shown) {
  std::vector<UnseenLine> unseen;
  for (const ScenerySource& e : r.scenery) {
    append(unseen, unseen_in(e.description, shown));
    if (!e.refusal.empty()) {
      // The braces fill the block by position: its lines, their line numbers, then its position.
      append(unseen, unseen_in({{e.refusal}, {e.refusal_pos.line}, e.refusal_pos}, shown));
    }
  }
  return unseen;
}

}  // namespace

ProseCoverage prose_coverage(const WorldSource& world,
                             const std::vector<std::string>& transcript_lines,
                             const std::vector<int>& excepted) {
  std::unordered_set<std::string> shown;
  // Trimmed just as unseen_in trims the prose; the lookup is exact, so both sides must be treated
  // alike.
  for (const std::string& l : transcript_lines) shown.insert(without_trailing_blanks(l));
  ProseCoverage coverage;
  for (const ObjectSource& o : world.objects) {
    append(coverage.unseen, unseen_in(o.description, shown));
    append(coverage.unseen, unseen_in(o.reads, shown));
  }
  for (const RoomSource& r : world.rooms) {
    append(coverage.unseen, unseen_in(r.description, shown));
    append(coverage.unseen, unseen_scenery(r, shown));
    append(coverage.unseen, unseen_in(r.listen, shown));
    append(coverage.unseen, unseen_in(r.smell, shown));
  }
  for (const TextSource& t : world.texts) {
    // Worked out for excepted texts too: one line still unseen justifies the exception, and its
    // unseen lines are then dropped without a report.
    const std::vector<UnseenLine> unseen = unseen_in(t.text, shown);
    if (std::find(excepted.begin(), excepted.end(), t.number) == excepted.end()) {
      append(coverage.unseen, unseen);
    } else if (unseen.empty()) {
      coverage.excepted_shown.push_back(t.number);
    }
  }
  return coverage;
}

bool read_transcripts(const std::vector<std::filesystem::path>& transcripts,
                      std::vector<std::string>& lines, std::ostream& out) {
  for (const auto& path : transcripts) {
    std::ifstream in(path);
    if (!in) {
      out << path.string() << ": cannot read this transcript\n";
      // Lines of the transcripts read before this one stay in `lines`.
      return false;
    }
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  return true;
}

int report_prose_coverage(const WorldSource& world,
                          const std::vector<std::filesystem::path>& transcripts,
                          const std::vector<int>& excepted, std::ostream& out) {
  std::vector<std::string> lines;
  // Stops before comparing, as a missing transcript would make its prose look unseen.
  if (!read_transcripts(transcripts, lines, out)) return 1;
  const ProseCoverage coverage = prose_coverage(world, lines, excepted);
  for (const UnseenLine& u : coverage.unseen)
    out << u.pos.file << ':' << u.pos.line << ": not shown by any transcript: " << u.text << '\n';
  if (!coverage.unseen.empty())
    out << coverage.unseen.size() << " line(s) of prose not shown by any transcript\n";
  for (const int t : coverage.excepted_shown)
    out << "text " << t << " is excepted, but a transcript shows all of it\n";
  return coverage.unseen.empty() && coverage.excepted_shown.empty() ? 0 : 1;
}

}  // namespace qv::world
