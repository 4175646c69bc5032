#include "world/scenery_check.h"

#include <algorithm>

#include "state/ambient_objects.h"
#include "state/catalogue.h"
#include "transfer/containers.h"
#include "world/prose_words.h"

namespace qv::world {

namespace {

// The room an object starts in, through the holder it starts in or on
// (out of play is no holder, though the passage mechanism shares its code).
int start_room(const WorldIndex& index, const ObjectSource& o) {
  int code = o.column(2);
  // Follows at most three holders, which also ends the walk if two objects name each other. For an
  // object in a box that lies in room 12, the first round swaps the box's code for 12; the second
  // finds no holder with that code and stops.
  for (int depth = 0; depth < 3; ++depth) {
    const auto holder = std::find_if(index.objects.begin(), index.objects.end(),
                                     [&](const auto& h) { return holder_code(h.first) == code; });
    if (code == 0 || code == loc::out_of_play || holder == index.objects.end()) break;
    code = holder->second->column(2);
  }
  return code;
}

bool places(const RoomSource& room, int object) {
  return std::any_of(room.ambient.begin(), room.ambient.end(),
                     [&](const auto& a) { return a.first == object; });
}

// A word listed in `absent`, or one the room's scenery answers to.
bool meant_absent(const RoomSource& room, const std::string& word) {
  const auto is_word = [&](const std::string& a) { return a == word; };
  return std::any_of(room.absent.begin(), room.absent.end(), is_word) ||
         std::any_of(room.scenery.begin(), room.scenery.end(), [&](const ScenerySource& e) {
           return std::any_of(e.words.begin(), e.words.end(), is_word);
         });
}

// The first noun word of `object` that the words name and the room does
// not excuse, or nothing.
const WordSource* named_noun(const WorldSource& world, const RoomSource& room,
                             const std::vector<std::string>& words, int object) {
  // Synonyms share an object number, so one excused word does not excuse the others. The pointer
  // returned points into the world's noun list.
  for (const WordSource& n : world.nouns) {
    if (n.number == object && !meant_absent(room, n.word) && names_phrase(words, n.word)) return &n;
  }
  return nullptr;
}

// An ambient object may have no record in the index; it is then named by its label alone.
std::string object_words(const ObjectSource* o, int number) {
  return object_label(number) + (o ? " (" + o->name + ")" : "");
}

}  // namespace

void check_scenery(const WorldSource& world, const WorldIndex& index, Diagnostics& diags) {
  for (const auto& [number, room] : index.rooms) {
    const std::vector<std::string> words = prose_words(room_prose(*room, index));
    for (const AmbientObject& a : ambient_objects) {
      const ObjectSource* o = index.object(a.object);
      // Only a direct start in the room counts here; holders are not followed as they are below.
      if (places(*room, a.object) || (o && o->column(2) == number)) continue;
      // One warning per object and room, for the first noun that matches, however many of its
      // synonyms the prose uses.
      if (const WordSource* n = named_noun(world, *room, words, a.object)) {
        diags.warning(room->pos, room_label(number) + ": its prose names " + quote(n->word) +
                                     ", but the room does not place " + object_words(o, a.object) +
                                     " (add it to ambient, or the word to absent)");
      }
    }
    for (const auto& [object, o] : index.objects) {
      if (o->column(7) != 1 || start_room(index, *o) == number) continue;
      if (const WordSource* n = named_noun(world, *room, words, object)) {
        diags.warning(room->pos, room_label(number) + ": its prose names " + quote(n->word) +
                                     ", but " + object_words(o, object) +
                                     " does not start here (add the word to absent if that "
                                     "is meant)");
      }
    }
  }
}

}  // namespace qv::world
