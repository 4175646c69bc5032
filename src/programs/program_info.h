// What each of the programs says about itself: its version with the
// copyright and licence, and where its help sends a bug.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// "quorvane 1.0": the program and its version.
std::string program_version(std::string_view program);

// "quorvane-replay (Quorvane) 1.0", the release, the copyright and the
// licence, for --version.
std::string version_text(std::string_view program);

// The last line of every --help.
inline constexpr std::string_view bug_report_line = "Report bugs to the Quorvane issue tracker.\n";

}  // namespace qv
