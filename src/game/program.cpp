#include "game/program.h"

#include "describe/room.h"
#include "game/startup.h"
#include "game/turn_loop.h"

namespace qv {

void end_program(Game&) { throw ProgramEnd{}; }

void fatal_error(Game& g, const std::string& diagnostic) {
  g.fatal_seen = true;
  g.out.print_line("Fatal internal error - hit [RETURN] to exit.");
  g.out.wait_for_return();
  throw ProgramEnd{1, diagnostic};
}

ProgramEnd run(Game& g) {
  try {
    start_up(g);
    describe_room(g);
    turn_loop(g);
  } catch (ProgramEnd& end) {
    // The one place the program is wound up: files closed, screen cleared,
    // the console left white on black.
    g.records.close();
    g.out.text_colour();
    g.out.clear_screen();
    g.out.set_colour(colours::final_fg, colours::final_bg);
    return end;
  }
}

}  // namespace qv
