#include "world/prose_coverage.h"

#include <fstream>
#include <ostream>
#include <unordered_set>

namespace qv::world {

namespace {

std::string without_trailing_blanks(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

void add_block(const TextBlock& block, const std::unordered_set<std::string>& shown,
               std::vector<UnseenLine>& into) {
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    const std::string line = without_trailing_blanks(block.lines[i]);
    if (line.find_first_not_of(' ') == std::string::npos || shown.count(line)) continue;
    const int at = i < block.line_numbers.size() ? block.line_numbers[i] : block.pos.line;
    into.push_back({{block.pos.file, at}, line});
  }
}

}  // namespace

std::vector<UnseenLine> unseen_prose(const WorldSource& world,
                                     const std::vector<std::string>& transcript_lines) {
  std::unordered_set<std::string> shown;
  for (const std::string& l : transcript_lines) shown.insert(without_trailing_blanks(l));
  std::vector<UnseenLine> unseen;
  for (const RoomSource& r : world.rooms) add_block(r.description, shown, unseen);
  for (const TextSource& t : world.texts) add_block(t.text, shown, unseen);
  return unseen;
}

int report_prose_coverage(const WorldSource& world,
                          const std::vector<std::filesystem::path>& transcripts,
                          std::ostream& out) {
  std::vector<std::string> lines;
  for (const auto& path : transcripts) {
    std::ifstream in(path);
    if (!in) {
      out << path.string() << ": cannot read this transcript\n";
      return 1;
    }
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  const std::vector<UnseenLine> unseen = unseen_prose(world, lines);
  for (const UnseenLine& u : unseen)
    out << u.pos.file << ':' << u.pos.line << ": not shown by any transcript: " << u.text << '\n';
  if (!unseen.empty()) out << unseen.size() << " line(s) of prose not shown by any transcript\n";
  return unseen.empty() ? 0 : 1;
}

}  // namespace qv::world
