// The sphere and the cube: rubbed within range, each carries the player to
// the other teleporting object (the sphere to the cube, the cube to the
// pyramid), leaving things behind.
#include "rules/teleports.h"

#include "core/reply.h"
#include "core/texts.h"
#include "state/catalogue.h"
#include "state/whereabouts.h"

namespace qv {
namespace {

using namespace objects;

bool in_rooms(int room, int first, int last) {
  return room >= first && room <= last;
}

// Arrives somewhere by magic: the room is described as on any arrival.
Next arrive(Game& g, const TeleportSteps& steps, int room) {
  g.s.current_room = static_cast<num>(room);
  steps.describe_arrival(g);
  return g.s.player_dead ? Next::death : Next::top;
}

// Everything in the hands is left behind, the sphere with it.
Next teleport_by_sphere(Game& g, const TeleportSteps& steps) {
  GameState& s = g.s;
  show_text(g, texts::sphere_teleport);
  g.out.print_line();
  for (int i = 1; i <= s.vocab.object_count; ++i) {
    if (is_held(s, i)) steps.leave_behind(s, i);
  }
  return arrive(g, steps, s.location(cube));
}

// Only the cube stays behind.
Next teleport_by_cube(Game& g, const TeleportSteps& steps) {
  GameState& s = g.s;
  show_text(g, texts::cube_teleport);
  g.out.print_line();
  steps.leave_behind(s, cube);
  return arrive(g, steps, s.location(pyramid));
}

bool in_held_knapsack(const GameState& s, int i) {
  return s.location(i) == loc::in_knapsack && is_held(s, knapsack);
}

}  // namespace

Next rub_sphere(Game& g, const TeleportSteps& steps) {
  const GameState& s = g.s;
  if (!in_rooms(s.current_room, rooms::sphere_range_first, rooms::sphere_range_last)) {
    return reply(g, replies::nothing_happens);
  }
  if (is_held(s, cube)) return reply(g, replies::cube_vibrates);
  if (in_held_knapsack(s, cube)) return reply(g, replies::knapsack_jumps);
  const int at = s.location(cube);
  const bool reachable = in_rooms(at, rooms::sphere_range_first, rooms::sphere_range_last) &&
                         at != rooms::sphere_blind_spot;
  if (reachable) return teleport_by_sphere(g, steps);
  return reply(g, replies::nothing_happens);
}

Next rub_cube(Game& g, const TeleportSteps& steps) {
  const GameState& s = g.s;
  if (is_held(s, pyramid)) return reply(g, replies::pyramid_vibrates);
  if (in_held_knapsack(s, pyramid)) return reply(g, replies::knapsack_jumps);
  if (!in_rooms(s.location(pyramid), rooms::pyramid_range_first, rooms::pyramid_range_last)) {
    return reply(g, replies::nothing_happens);
  }
  return teleport_by_cube(g, steps);
}

}  // namespace qv
