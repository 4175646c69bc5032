// The doors the engine works itself, one row each: its two sides (a door is
// one door seen from two rooms, and both sides always change together),
// the key of its lock, whether it is locked when a game starts, and what
// else works it. Other doors of a world open and close, and never lock.
#pragma once

#include "state/catalogue.h"
#include "state/game_state.h"

namespace qv {

enum class DoorWork {
  key,      // only its key
  buttons,  // the panel's door button swaps the two button doors
  dial,     // the dial's combination unlocks it, any other number locks it
  pyramid,  // the pyramid in its holder unlocks it
};

struct Door {
  int side;
  int far_side;
  int key;  // the key object that works the lock, or 0
  bool locked_at_start;
  DoorWork work;
};

inline constexpr Door doors[] = {
    {rooms::button_door_a, rooms::button_door_a_far, 0, true, DoorWork::buttons},
    {rooms::button_door_b, rooms::button_door_b_far, 0, false, DoorWork::buttons},
    {rooms::dial_door, rooms::dial_door_far, 0, true, DoorWork::dial},
    {rooms::pyramid_door, rooms::pyramid_door_far, 0, true, DoorWork::pyramid},
    {rooms::strange_key_door, rooms::strange_key_door_far, objects::strange_key, true,
     DoorWork::key},
    {rooms::gold_key_door, rooms::gold_key_door_far, objects::gold_key, true, DoorWork::key},
};

// The row of the door in `room`, from either side, or nullptr.
constexpr const Door* door_in(int room) {
  for (const Door& d : doors) {
    if (d.side == room || d.far_side == room) return &d;
  }
  return nullptr;
}

// The first door worked by `work`.
constexpr const Door& door_worked_by(DoorWork work) {
  for (const Door& d : doors) {
    if (d.work == work) return d;
  }
  return doors[0];
}

// Both sides at once.
inline void set_locked(GameState& s, const Door& d, bool locked) {
  s.door_locked[d.side] = locked;
  s.door_locked[d.far_side] = locked;
}
inline void shut(GameState& s, const Door& d) {
  s.door_open[d.side] = false;
  s.door_open[d.far_side] = false;
}

}  // namespace qv
