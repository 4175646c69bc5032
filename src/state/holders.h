// The objects that hold other objects, one row each: the location code of
// what lies in or on it, whether it is a container or a surface, the
// capacity the engine gives it where the data files leave it open, and the
// object it holds when a game starts.
#pragma once

#include "state/catalogue.h"
#include "state/game_state.h"

namespace qv {

enum class HolderKind { container, surface };

struct Holder {
  int object;
  int contents_code;  // the location of what lies in or on it
  HolderKind kind;
  int capacity = 0;        // set at start-up; 0 keeps the world's column 4
  int starts_holding = 0;  // the object in or on it at start, or 0
};

// In order of contents code. The passage mechanism (object 54) is a
// container whose contents leave play: its code is the one of everything out
// of play, so nothing can be listed in it or taken from it.
inline constexpr Holder holders[] = {
    {objects::knapsack, loc::in_knapsack, HolderKind::container},
    {objects::socket, loc::in_socket, HolderKind::container},
    {objects::rope_surface, loc::on_rope_surface, HolderKind::surface, 100, objects::rope},
    {objects::blade_surface, loc::on_blade_surface, HolderKind::surface, 100, objects::blade},
    {objects::hatch_box, loc::in_hatch_box, HolderKind::container, 0, objects::strange_key},
    {objects::pyramid_holder, loc::in_pyramid_holder, HolderKind::container},
    {objects::altar, loc::on_altar, HolderKind::surface},
    {objects::passage_mechanism, loc::out_of_play, HolderKind::container},
};

// The row of `object`, or nullptr for an object that holds nothing.
constexpr const Holder* holder_of(int object) {
  for (const Holder& h : holders) {
    if (h.object == object) return &h;
  }
  return nullptr;
}

// A code of its own: what lies there can be listed and taken out.
constexpr bool has_own_code(const Holder& h) {
  return h.contents_code != loc::out_of_play;
}

}  // namespace qv
