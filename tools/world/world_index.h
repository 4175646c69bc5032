// The world's entries by number, with the duplicates reported.
#pragma once

#include <map>

#include "world/diagnostics.h"
#include "world/world_source.h"

namespace qv::world {

// One record of Text.Dat: part `part` (from 0) of a text.
struct TextRecordRef {
  const TextSource* text = nullptr;
  int part = 0;
};

struct WorldIndex {
  std::map<int, const ObjectSource*> objects;
  std::map<int, const RoomSource*> rooms;
  std::map<int, TextRecordRef> text_records;

  // The highest numbers defined: Word.Fil holds objects and rooms 1..N,
  // Text.Dat records 1..N.
  int object_count() const { return objects.empty() ? 0 : objects.rbegin()->first; }
  int room_count() const { return rooms.empty() ? 0 : rooms.rbegin()->first; }
  int text_count() const { return text_records.empty() ? 0 : text_records.rbegin()->first; }

  const ObjectSource* object(int n) const;
  const RoomSource* room(int n) const;
  bool has_text(int n) const { return text_records.count(n) != 0; }
};

// Points into `world`, which must outlive the index. The first of two
// entries with one number is kept; the second is reported.
WorldIndex index_world(const WorldSource& world, Diagnostics& diags);

std::string at_line(const SourcePos& pos);  // "rooms.yaml:12" for "first at ..."

}  // namespace qv::world
