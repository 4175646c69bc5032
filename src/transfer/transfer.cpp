// The seam the turn loop calls: the take and drop shapes and the patterns.
#include "transfer/transfer.h"

#include "parser/command_route.h"
#include "transfer/forms.h"

namespace qv {

// Each shape has its own handler and returns that handler's result unchanged. The final return is
// reached only by a value outside the enumerators.
Next take(Game& g, Shape shape, const Command& c) {
  switch (shape) {
    case Shape::one:
      return transfer::take_one(g, c);
    case Shape::all_but:
      return transfer::take_all_but(g, c);
    case Shape::several:
      return transfer::take_several(g, c);
  }
  return Next::top;
}

// Mirrors take case by case, so a new shape needs a branch in both functions.
Next drop(Game& g, Shape shape, const Command& c) {
  switch (shape) {
    case Shape::one:
      return transfer::drop_one(g, c);
    case Shape::all_but:
      return transfer::drop_all_but(g, c);
    case Shape::several:
      return transfer::drop_several(g, c);
  }
  return Next::top;
}

// Passes the command to the handler for its pattern number and returns what that handler decides.
// The handlers for put_under and go_to receive only the game, so their replies can't depend on the
// command's phrases.
Next run_pattern(Game& g, const Command& c) {
  using namespace transfer;
  switch (c.pattern) {
    case patterns::put_in:
      return put_in(g, c);
    case patterns::put_on:
      return put_on(g, c);
    case patterns::put_under:
      return put_under(g);
    case patterns::take_from:
      return take_from(g, c);
    case patterns::kill_with:
      return kill_with(g, c);
    case patterns::ask_about:
      return ask_about(g, c);
    case patterns::fill_with:
      return fill_with(g, c);
    case patterns::go_to:
      return go_to(g);
    case patterns::lock_with:
      return lock_with(g, c);
    case patterns::unlock_with:
      return unlock_with(g, c);
    case patterns::turn_to:
      return turn_to(g, c);
    case patterns::put_through:
      return put_through(g, c);
    // A pattern number without a case above still gets an answer here instead of silence.
    default:
      return another_way(g);
  }
}

}  // namespace qv
