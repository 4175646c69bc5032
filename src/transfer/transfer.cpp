// The seam the turn loop calls: the take and drop shapes and the patterns.
#include "transfer/transfer.h"

#include "transfer/forms.h"

namespace qv {

Next take(Game& g, Shape shape) {
  switch (shape) {
    case Shape::one:
      return transfer::take_one(g);
    case Shape::all_but:
      return transfer::take_all_but(g);
    case Shape::several:
      return transfer::take_several(g);
  }
  return Next::top;
}

Next drop(Game& g, Shape shape) {
  switch (shape) {
    case Shape::one:
      return transfer::drop_one(g);
    case Shape::all_but:
      return transfer::drop_all_but(g);
    case Shape::several:
      return transfer::drop_several(g);
  }
  return Next::top;
}

Next run_pattern(Game& g, int pattern) {
  using namespace transfer;
  switch (pattern) {
    case 1:
      return put_in(g);
    case 2:
      return put_on(g);
    case 3:
      return put_under(g);
    case 4:
      return take_from(g);
    case 5:
      return kill_with(g);
    case 6:
      return ask_about(g);
    case 7:
      return fill_with(g);
    case 8:
      return go_to(g);
    case 9:
      return lock_with(g);
    case 10:
      return unlock_with(g);
    case 11:
      return turn_to(g);
    case 12:
      return put_through(g);
    default:
      return another_way(g);
  }
}

}  // namespace qv
