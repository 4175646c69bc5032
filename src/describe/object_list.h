// The list of objects in the room or in the hands, packed along the line.
#pragma once

namespace qv {
class Game;

// Writes the listed objects at `location` as running prose ending in ".",
// breaking lines before column 75; does not end the last line.
void write_object_list(Game& g, int count, int last, int location);
// The inventory command: "You're carrying ..."
void inventory(Game& g);

}  // namespace qv
