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

// The lines of `world` that appear in none of `transcripts` (whole lines,
// trailing blanks aside), in source order. Blank lines are never printed
// and never counted.
std::vector<UnseenLine> unseen_prose(const WorldSource& world,
                                     const std::vector<std::string>& transcript_lines);

// Reads the transcripts, prints each unseen line as "file:line: not shown
// by any transcript: ..." and a count, and returns the exit status: 0 when
// every line is shown, 1 when one is not or a transcript cannot be read.
int report_prose_coverage(const WorldSource& world,
                          const std::vector<std::filesystem::path>& transcripts, std::ostream& out);

}  // namespace qv::world
