// The turn loop, which runs one pass after another and never returns.
#pragma once

namespace qv {
class Game;

// The main loop: never returns; the program ends by ProgramEnd.
[[noreturn]] void turn_loop(Game& g);

}  // namespace qv
