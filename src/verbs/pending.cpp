// Placeholder until the one-object verbs are built: the ordinary refusal.
#include "verbs/verbs.h"

namespace qv {

Next run_verb(Game& g, int) {
  g.out.print_line("You'll have to put that another way.");
  return Next::top;
}

}  // namespace qv
