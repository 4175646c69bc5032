/*
 * Warns about lines of room descriptions and texts that look like a field of their own entry.
 * check_stray_fields pairs each block with the field names for its kind, check_block goes through
 * the lines, and field_of decides for one line. The prose itself is left unchanged.
 */
#include "world/stray_fields.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qv::world {

namespace {

// The fields of the entries that hold prose. Only these count, since a
// line of prose may well begin "note:" or "reads:".
constexpr std::array<std::string_view, 13> room_fields = {
    "number", "name",    "description", "exits", "one_way", "bent",      "landing",
    "door",   "passage", "dark",        "high",  "ambient", "extra_text"};
constexpr std::array<std::string_view, 4> text_fields = {"number", "records", "alternate", "text"};

// The field `line` begins with ("exits" for "  exits: {n: 3}", or "number"
// for "- number: 4"), or empty.
template <std::size_t N>
std::string_view field_of(std::string_view line, const std::array<std::string_view, N>& fields) {
  // A blank line has no such character; the minimum then removes the whole line instead of running
  // past its end.
  line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  if (line.starts_with("- ")) line.remove_prefix(2);
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return {};
  // As in YAML, a key's colon is followed by a space or ends the line: "exits: {n: 3}" and
  // "description:" count, "text:book" does not.
  if (colon + 1 < line.size() && line[colon + 1] != ' ') return {};
  const std::string_view word = line.substr(0, colon);
  return std::find(fields.begin(), fields.end(), word) != fields.end() ? word : std::string_view{};
}

template <std::size_t N>
void check_block(const TextBlock& block, const std::string& what,
                 const std::array<std::string_view, N>& fields, Diagnostics& diags) {
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    const std::string_view field = field_of(block.lines[i], fields);
    if (field.empty()) continue;
    // Without a number for this line, the warning points to the start of the block.
    const int line = i < block.line_numbers.size() ? block.line_numbers[i] : block.pos.line;
    diags.warning({block.pos.file, line},
                  what + " line " + std::to_string(i + 1) + " " + quote(block.lines[i]) +
                      " reads like the field " + std::string(field) +
                      ", so it is printed as prose; if it is a field, indent it as the others");
  }
}

}  // namespace

void check_stray_fields(const WorldSource& world, Diagnostics& diags) {
  for (const RoomSource& r : world.rooms)
    check_block(r.description, room_label(r.number) + ": description", room_fields, diags);
  for (const TextSource& t : world.texts)
    check_block(t.text, "text " + std::to_string(t.number), text_fields, diags);
}

}  // namespace qv::world
