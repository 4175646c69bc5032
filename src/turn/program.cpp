#include "turn/program.h"

#include <utility>

#include "describe/room.h"
#include "turn/startup.h"
#include "turn/turn_loop.h"

namespace qv {

namespace {

// The one place the program is wound up: files closed, screen cleared,
// the console left white on black.
ProgramEnd wind_up(Game& g, ProgramEnd end) {
  g.records.close();
  g.out.game_over(g.s.score, g.s.max_score);
  g.out.text_colour();
  g.out.clear_screen();
  g.out.set_role(ColourRole::final);
  return end;
}

}  // namespace

ProgramEnd run(Game& g, const std::filesystem::path& saved_game) {
  try {
    try {
      if (saved_game.empty()) {
        start_up(g);
        describe_room(g);
      } else {
        start_from_saved_game(g, saved_game);
        describe_room(g, ShowReason::restored);
      }
      turn_loop(g);
    } catch (const DataError& fault) {
      // A record that cannot be read during play ends the game as a fault
      // at start-up does.
      fatal_data_error(g, fault);
    }
  } catch (ProgramEnd& end) {
    return wind_up(g, std::move(end));
  } catch (const KeyboardClosed& closed) {
    // A signal or a lost terminal, even during the fatal path's wait.
    return wind_up(g, ProgramEnd{closed.status, {}});
  }
}

}  // namespace qv
