// Death and its question (Begin again, Restore or Quit), restarting, and
// the end of the program.
#pragma once

#include "core/game.h"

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
// The numbers go to the output's listeners as a score event too.
void score_report(Game& g);

}  // namespace qv
