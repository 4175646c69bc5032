/*
 * Clears the worn flag of the knapsack or the garment, whatever its value.
 */
#include "transfer/wearing.h"

#include "state/catalogue.h"

namespace qv {

void unwear(GameState& s, int i) {
  if (i == objects::knapsack) {
    s.knapsack_worn = false;
  } else if (i == objects::garment) {
    s.garment_worn = false;
  }
}

}  // namespace qv
