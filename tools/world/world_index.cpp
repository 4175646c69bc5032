/*
 * Builds maps from number to source entry for objects, rooms and text records, reporting every
 * number that is claimed twice. The first claim stays in the map, and the later one is named in
 * the error. The maps hold pointers into the WorldSource, so it must outlive the index and its
 * lists must not grow or move meanwhile.
 */
#include "world/world_index.h"

namespace qv::world {

std::string at_line(const SourcePos& pos) {
  return pos.file + ":" + std::to_string(pos.line);
}

// Null means a gap in the numbering, which callers must allow for.
const ObjectSource* WorldIndex::object(int n) const {
  const auto it = objects.find(n);
  return it == objects.end() ? nullptr : it->second;
}

const RoomSource* WorldIndex::room(int n) const {
  const auto it = rooms.find(n);
  return it == rooms.end() ? nullptr : it->second;
}

namespace {

template <typename Entry>
void index_entries(const std::vector<Entry>& entries, const char* kind,
                   std::map<int, const Entry*>& into, Diagnostics& diags) {
  for (const Entry& e : entries) {
    // emplace leaves an existing entry alone and returns it, which gives the error its first
    // place.
    const auto [it, fresh] = into.emplace(e.number, &e);
    if (!fresh) {
      diags.error(e.pos, std::string(kind) + " " + std::to_string(e.number) +
                             " is defined twice (first at " + at_line(it->second->pos) + ")");
    }
  }
}

std::string text_label(const TextSource& t) {
  if (t.records == 1) return "text " + std::to_string(t.number);
  return "text " + std::to_string(t.number) + " (records " + std::to_string(t.number) + " to " +
         std::to_string(t.number + t.records - 1) + ")";
}

}  // namespace

WorldIndex index_world(const WorldSource& world, Diagnostics& diags) {
  WorldIndex index;
  index_entries(world.objects, "object", index.objects, diags);
  index_entries(world.rooms, "room", index.rooms, diags);
  for (const TextSource& t : world.texts) {
    // A text of 3 records numbered 10 takes records 10, 11 and 12, as parts 0, 1 and 2.
    for (int part = 0; part < t.records; ++part) {
      const int record = t.number + part;
      const auto [it, fresh] = index.text_records.emplace(record, TextRecordRef{&t, part});
      if (!fresh) {
        diags.error(t.pos, text_label(t) + ": record " + std::to_string(record) +
                               " is defined twice (first by " + text_label(*it->second.text) +
                               " at " + at_line(it->second.text->pos) + ")");
        // One error per text is enough; the records entered before the clash stay in the index.
        break;
      }
    }
  }
  return index;
}

}  // namespace qv::world
