// Placeholder until the lifecycle is built.
#include "lifecycle/death.h"
#include "lifecycle/imp.h"
#include "lifecycle/meta_commands.h"
#include "lifecycle/save_restore.h"
#include "game/program.h"

namespace qv {

Next run_meta_command(Game&, int) { return Next::top; }
// No value is returned, so control must not come back from end_program.
Next death(Game& g) { end_program(g); }
void begin_again(Game&) {}
Next confirm_restart(Game&) { return Next::top; }
Next confirm_quit(Game& g) { end_program(g); }
void ending(Game& g) { end_program(g); }
void score_report(Game&) {}
void save_game(Game&) {}
// False tells the caller that no game was loaded; neither the state nor the undo history is
// touched.
bool restore_game(Game&) { return false; }
void imp_greets(Game&) {}
void imp_hears(Game&) {}

}  // namespace qv
