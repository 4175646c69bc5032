/*
 * Clears the worn flag of the knapsack or garment and shortens its displayed name to match.
 */
#include "transfer/wearing.h"

#include "state/catalogue.h"

namespace qv {
namespace {

// Only ever shortens: a 23-character name cut to 10 loses its 13-character suffix, while a name
// already 10 long stays as it is, so repeated calls do no harm.
void cut_name(std::string& name, int length) {
  if (name.size() > static_cast<std::size_t>(length)) name.resize(static_cast<std::size_t>(length));
}

}  // namespace

void unwear(GameState& s, int i) {
  if (i == objects::knapsack) {
    s.knapsack_worn = false;
    cut_name(s.object_name[i], knapsack_name_length);
  } else if (i == objects::garment) {
    s.garment_worn = false;
    cut_name(s.object_name[i], garment_name_length);
  }
}

}  // namespace qv
