// Death and its question (Begin again, Restore or Quit), restarting, and
// the end of the program.
#pragma once

#include <string_view>

#include "core/game.h"
#include "core/replies.h"

namespace qv {

// The death sequence: the score report and Begin again / Restore / Quit.
// Returns where the turn loop goes on (its top), or ends the program.
Next death(Game& g);
// Reloads story.beg and describes the room: restart and "Begin again".
void begin_again(Game& g);
Next confirm_restart(Game& g);
Next confirm_quit(Game& g);
// The winning pages, then the end of the program.
[[noreturn]] void ending(Game& g);
// "You have scored N out of 500 in M moves."
void score_report(Game& g);
inline constexpr std::string_view score_report_opening =
    replies::score_report.text.substr(0, replies::score_report.text.find("{}"));

}  // namespace qv
