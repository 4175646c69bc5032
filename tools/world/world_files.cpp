#include "world/world_files.h"

#include <fstream>
#include <stdexcept>

#include "data/record_files.h"
#include "state/ambient_objects.h"

namespace qv::world {

namespace {

RecordLines record_lines_of(const std::vector<std::string>& lines, std::size_t first) {
  RecordLines out;
  for (int k = 1; k <= record_lines; ++k) {
    const std::size_t i = first + static_cast<std::size_t>(k - 1);
    std::string line = i < lines.size() ? lines[i] : "";
    line.resize(line_width, ' ');
    out[k] = std::move(line);
  }
  return out;
}

WordFile::Object object_entry(const ObjectSource* o) {
  WordFile::Object entry;
  if (!o) {
    entry.columns[col::location - 1] = loc::out_of_play;
    return entry;
  }
  entry.name = o->name;
  entry.heading = o->heading;
  entry.columns = o->columns;
  return entry;
}

RoomRecord room_record(const RoomSource* r, int number) {
  RoomRecord rec;
  rec.landing_location = static_cast<num>(number);
  if (!r) {
    rec.lines = record_lines_of({}, 0);
    return rec;
  }
  rec.lines = record_lines_of(r->description.lines, 0);
  for (const WaySource& e : r->exits) rec.exits[e.direction] = static_cast<num>(e.to);
  if (r->landing) rec.landing_location = static_cast<num>(*r->landing);
  const auto& door_fields = r->door ? r->door : r->passage;
  if (door_fields) {
    rec.door_direction = static_cast<num>(door_fields->direction);
    rec.door_destination = static_cast<num>(door_fields->to);
  }
  rec.has_door = r->door ? 1 : 0;
  rec.dark = r->dark ? 1 : 0;
  rec.high = r->high ? 1 : 0;
  for (const auto& [o, pos] : r->ambient) {
    for (const AmbientObject& a : ambient_objects) {
      if (a.object == o) rec.*a.flag = 1;
    }
  }
  rec.extra_text = static_cast<num>(r->extra_text);
  return rec;
}

TextRecord text_record(const WorldIndex& index, int number) {
  TextRecord rec;
  const auto it = index.text_records.find(number);
  if (it == index.text_records.end()) {
    rec.lines = record_lines_of({}, 0);
    return rec;
  }
  const TextRecordRef& ref = it->second;
  rec.lines =
      record_lines_of(ref.text->text.lines, static_cast<std::size_t>(ref.part * record_lines));
  // A long text's alternate belongs to its first record.
  if (ref.part == 0) rec.alternate = static_cast<num>(ref.text->alternate);
  return rec;
}

}  // namespace

CompiledWorld compile_world(const WorldSource& world, const WorldIndex& index) {
  CompiledWorld out;
  for (const WordSource& w : world.verbs) out.words.verbs.push_back({w.word, w.number});
  for (const WordSource& w : world.nouns) out.words.nouns.push_back({w.word, w.number});
  for (int o = 1; o <= index.object_count(); ++o)
    out.words.objects.push_back(object_entry(index.object(o)));
  for (int r = 1; r <= index.room_count(); ++r) {
    const RoomSource* room = index.room(r);
    out.words.room_names.push_back(room ? room->name : "");
    out.rooms.push_back(room_record(room, r));
  }
  for (int t = 1; t <= index.text_count(); ++t) out.texts.push_back(text_record(index, t));
  return out;
}

void write_file_safely(const std::filesystem::path& dir, const std::string& name,
                       const std::string& bytes) {
  const std::filesystem::path target = dir / name;
  const std::filesystem::path temporary = dir / (name + ".tmp");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw std::runtime_error(target.string() + ": cannot write the file");
    }
  }
  std::error_code fault;
  std::filesystem::rename(temporary, target, fault);
  if (fault) {
    std::filesystem::remove(temporary, fault);
    throw std::runtime_error(target.string() + ": cannot replace the file");
  }
}

void write_world_files(const CompiledWorld& world, const std::filesystem::path& dir) {
  std::error_code fault;
  std::filesystem::create_directories(dir, fault);
  if (fault)
    throw std::runtime_error(dir.string() + ": cannot create the folder: " + fault.message());

  std::string rooms;
  for (const RoomRecord& r : world.rooms) rooms += encode_room_record(r);
  std::string texts;
  for (const TextRecord& t : world.texts) texts += encode_text_record(t);

  write_file_safely(dir, word_file_name, format_word_file(world.words));
  write_file_safely(dir, room_file_name, rooms);
  write_file_safely(dir, text_file_name, texts);
}

}  // namespace qv::world
