// The pieces of the turn loop: the start of a pass (TOP), the recognition
// and dispatch of one command (PARSE), and a whole pass.
#pragma once

#include "core/game.h"
#include "turn/turn_state.h"

namespace qv {

// TOP: an empty line, one more move, the status line, then the next
// command (the rest of the line, or a new line at the prompt), tidied and
// cut from its line. False when the line was "undo", already answered.
bool begin_pass(Game& g);

// PARSE: recognises command_text and runs the one handler it calls for.
// Next::parse asks for command_text to be recognised again at once; after
// "again" the pass is marked as replaying.
Next parse_command(Game& g, TurnState& turn);

// One pass: TOP, PARSE as often as the handlers redirect, and the death
// sequence when one asks for it.
void run_pass(Game& g);

}  // namespace qv
