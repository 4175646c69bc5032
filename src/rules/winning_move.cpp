/*
 * Compares the two numbers alone; no game state is consulted.
 */
#include "rules/winning_move.h"

#include "state/catalogue.h"

namespace qv {

bool is_winning_move(int object, int holder) {
  return object == objects::rug && holder == objects::altar;
}

}  // namespace qv
