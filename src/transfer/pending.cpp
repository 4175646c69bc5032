// Placeholder until taking, dropping and the patterns are built.
#include "transfer/transfer.h"

namespace qv {

static Next refuse(Game& g) {
  g.out.print_line("You'll have to put that another way.");
  return Next::top;
}

Next take(Game& g, Shape) { return refuse(g); }
Next drop(Game& g, Shape) { return refuse(g); }
Next run_pattern(Game& g, int) { return refuse(g); }

}  // namespace qv
