// What the world says of itself beyond the engine's own replies: the
// scenery each room's prose names, and descriptions and readings for
// objects the engine has none for. Read from Detail.Fil when the world has
// one; without it every table is empty and the game plays as before.
#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"

namespace qv {

// A thing a room's prose names that is no object: the words a player may
// call it by (one word or two), what examining it shows, and the one line
// that answers every other verb (empty: the engine's own).
struct SceneryEntry {
  num room = 0;
  std::vector<std::string> words;
  std::vector<Line> description;
  std::string refusal;
  bool operator==(const SceneryEntry&) const = default;
};

struct WorldDetails {
  std::vector<SceneryEntry> scenery;  // in source order: the first match wins
  // Lines shown by examine and read, where the engine has none (empty:
  // none given).
  Table<std::vector<Line>, max_objects> description;
  Table<std::vector<Line>, max_objects> reading;
  // What listening and smelling in a room tell (empty: the engine's own).
  Table<std::vector<Line>, max_rooms> sounds;
  Table<std::vector<Line>, max_rooms> smells;

  bool empty() const {
    if (!scenery.empty()) return false;
    for (int i = 1; i <= max_objects; ++i) {
      if (!description[i].empty() || !reading[i].empty()) return false;
    }
    for (int r = 1; r <= max_rooms; ++r) {
      if (!sounds[r].empty() || !smells[r].empty()) return false;
    }
    return true;
  }
  bool operator==(const WorldDetails&) const = default;
};

}  // namespace qv
