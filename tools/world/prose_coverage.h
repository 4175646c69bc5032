// Which lines of the world's prose no transcript shows: every line of
// every room description and every text, held against the lines of the
// expected transcripts, so that a bad break or a wrong record cannot go
// unseen.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "world/world_source.h"

namespace qv::world {

struct UnseenLine {
  SourcePos pos;
  std::string text;
};

struct ProseCoverage {
  std::vector<UnseenLine> unseen;   // in source order
  std::vector<int> excepted_shown;  // excepted texts that are shown after all
};

// The lines of `world` that appear in none of `transcript_lines` (whole
// lines, trailing blanks aside). Blank lines are never printed and never
// counted. The texts numbered in `excepted` are left out, and named when
// every line of one is shown all the same.
ProseCoverage prose_coverage(const WorldSource& world,
                             const std::vector<std::string>& transcript_lines,
                             const std::vector<int>& excepted = {});

// Appends the lines of every transcript to `lines`; false, with a line
// saying so on `out`, when one cannot be read.
bool read_transcripts(const std::vector<std::filesystem::path>& transcripts,
                      std::vector<std::string>& lines, std::ostream& out);

// Reads the transcripts, prints each unseen line as "file:line: not shown
// by any transcript: ..." and a count, and returns the exit status: 0 when
// every line is shown, 1 when one is not, when an excepted text is shown
// after all, or when a transcript cannot be read.
int report_prose_coverage(const WorldSource& world,
                          const std::vector<std::filesystem::path>& transcripts,
                          const std::vector<int>& excepted, std::ostream& out);

}  // namespace qv::world
