// What the turn loop knows about the pass it is running, beside the game's
// state: made afresh for each pass, never saved.
#pragma once

namespace qv {

struct TurnState {
  // The pass is recognising a line again for "again", which may then not
  // replay again: "g" replaying "g" would go round for ever.
  bool replaying = false;
};

}  // namespace qv
