// Which of the engine's own replies no transcript shows, so that a wording
// that no play reaches, or one that drifted from what the game prints,
// cannot go unseen.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/replies.h"

namespace qv::world {

// True when one of `lines` holds the reply's pieces (its text cut at each
// "{}" hole, trailing blanks aside) in order, whatever fills the holes and
// whatever stands before or after: "A lamp: Taken." shows "Taken.".
bool shows_reply(std::string_view text, const std::vector<std::string>& lines);

struct ReplyCoverage {
  std::vector<replies::Listed> unseen;        // in table order
  std::vector<std::string> excepted_shown;    // excepted names shown after all
  std::vector<std::string> excepted_unknown;  // excepted names of no reply
};

ReplyCoverage reply_coverage(std::span<const replies::Listed> all,
                             const std::vector<std::string>& lines,
                             const std::vector<std::string>& excepted = {});

// Reads the transcripts, prints each unseen reply as "reply NAME is not
// shown by any transcript: TEXT" and a count, and returns the exit status:
// 0 when every reply is shown, 1 when one is not, when an excepted reply is
// shown after all or names no reply, or when a transcript cannot be read.
int report_reply_coverage(const std::vector<std::filesystem::path>& transcripts,
                          const std::vector<std::string>& excepted, std::ostream& out);

}  // namespace qv::world
