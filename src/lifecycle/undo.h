// "undo": the last command line taken back, up to UndoHistory::depth
// lines back.
#pragma once

#include "core/game.h"

namespace qv {

// The line just read at the prompt asks to take a move back. The Number
// Imp, while he waits for a number, hears every line himself.
bool asks_for_undo(const GameState& s);

// Puts back the state from before the last command line kept and
// describes the room afresh, or says that nothing is left to take back.
// current_line and previous_line go back to what they were before the
// "undo" line was read, so that "again" never repeats "undo".
void undo_move(Game& g, const std::string& current_before, const std::string& previous_before);

}  // namespace qv
