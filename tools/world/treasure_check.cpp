/*
 * Looks for points and weights in the objects' columns that play would waste. check_treasures puts
 * each indexed object through check_object and then, for a complete world only, compares the sum
 * from treasure_total with score_events::treasure_points. What it finds goes out as warnings in
 * the Diagnostics passed in.
 */
#include "world/treasure_check.h"

#include "state/catalogue.h"
#include "state/score_events.h"

namespace qv::world {

namespace {

// The engine makes these portable during play.
bool becomes_portable(int n) {
  return n == objects::label || n == objects::shimmering_object;
}

void check_object(const ObjectSource& o, Diagnostics& diags) {
  const std::string what = object_label(o.number);
  const bool portable = o.column(col::portable) != 0;
  // An object worth 0 points passes whatever its portable column says.
  if (o.column(col::points) != 0 && !portable && !becomes_portable(o.number)) {
    diags.warning(o.column_source(col::points),
                  what + " has " + std::to_string(o.column(col::points)) +
                      " points but is not portable, so they can never be scored (only what "
                      "the player carries counts)");
  }
  // A weight equal to carry_limit still passes, as the object can be carried alone.
  if (portable && o.column(col::weight) > carry_limit) {
    diags.warning(o.column_source(col::weight),
                  what + " is portable but weighs " + std::to_string(o.column(col::weight)) +
                      ", more than the " + std::to_string(carry_limit) +
                      " the player can carry, so it can never be taken");
  }
}

}  // namespace

int treasure_total(const WorldIndex& index) {
  int total = 0;
  for (const auto& [n, o] : index.objects) total += o->column(col::points);
  return total;
}

void check_treasures(const WorldSource& world, const WorldIndex& index, Diagnostics& diags) {
  for (const auto& [n, o] : index.objects) check_object(*o, diags);
  // A world still being built may lack treasures, so its sum is not judged yet.
  if (!world.complete) return;
  const int total = treasure_total(index);
  if (total == score_events::treasure_points) return;
  // Said at the first treasure, naming each: the points to move are theirs.
  std::string each;
  // Used as it stands when no object has points; the bracketed list is then left out too.
  SourcePos first = world.complete_pos;
  for (const auto& [n, o] : index.objects) {
    if (o->column(col::points) == 0) continue;
    // Has to come before the append below, since the text is empty only at the first treasure.
    if (each.empty()) first = o->column_source(col::points);
    each += (each.empty() ? "" : "; ") + object_label(n) + ", " + o->name + ": " +
            std::to_string(o->column(col::points));
  }
  diags.warning(first, "the treasures are worth " + std::to_string(total) +
                           " points, but with the " + std::to_string(score_events::total) +
                           " the game pays for deeds the full " + std::to_string(max_score_value) +
                           " needs " + std::to_string(score_events::treasure_points) +
                           (each.empty() ? "" : " (" + each + ")"));
}

}  // namespace qv::world
