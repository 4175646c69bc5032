/*
 * Prints a plain-text summary of how much of each numbered range, word list and line width a world
 * takes up. write_stats gathers the figures and the small helpers turn them into phrases. Room,
 * object and text record numbers come from the index, where a number stands once; words, scenery,
 * details and the longest line are taken from the source lists, so an entry whose number is given
 * twice still counts there.
 */
#include "world/world_stats.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "state/score_events.h"
#include "world/treasure_check.h"

namespace qv::world {

namespace {

// "1, 4 and 9", or "none".
std::string listed(const std::vector<int>& numbers) {
  if (numbers.empty()) return "none";
  std::string out;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // " and " goes before the last number and a comma before those in between, so {1, 4} gives "1
    // and 4" without a comma.
    if (i > 0) out += i + 1 == numbers.size() ? " and " : ", ";
    out += std::to_string(numbers[i]);
  }
  return out;
}

// "140 of 200, numbered 1 to 140; next free 141, 60 free", with the gaps below the
// highest number when there are any; "full" when none is left.
// Texts have no limit worth telling (0), and count in `unit`s.
template <typename Entry>
std::string numbering(const std::map<int, Entry>& used, int limit, const char* unit = "") {
  // The map is ordered, so its last key is the highest number. For {1, 2, 4} with limit 5 the
  // result is "3 of 5, numbered 1 to 4 but 3; next free 5, 2 free": the gap counts as free, but
  // the next free number is taken above the highest.
  const int highest = used.empty() ? 0 : used.rbegin()->first;
  std::vector<int> gaps;
  for (int n = 1; n < highest; ++n)
    if (!used.count(n)) gaps.push_back(n);
  std::string out = std::to_string(used.size()) + unit;
  if (limit > 0) out += " of " + std::to_string(limit);
  if (highest > 0) out += ", numbered 1 to " + std::to_string(highest);
  if (!gaps.empty()) out += " but " + listed(gaps);
  // With the highest number at the limit and gaps below it, neither branch adds anything: {1, 3}
  // of 3 reads "2 of 3, numbered 1 to 3 but 2".
  if (limit == 0 || highest < limit) {
    out += "; next free " + std::to_string(highest + 1);
    if (limit > 0) out += ", " + std::to_string(limit - static_cast<int>(used.size())) + " free";
  } else if (gaps.empty()) {
    out += "; full";
  }
  return out;
}

std::string words(std::size_t used, int limit) {
  // Made signed before subtracting, so a list over its limit gives a negative rest and still reads
  // "full".
  const int free = limit - static_cast<int>(used);
  return std::to_string(used) + " of " + std::to_string(limit) + "; " +
         (free > 0 ? std::to_string(free) + " free" : "full");
}

struct Longest {
  std::size_t length = 0;
  std::string where;
};

// Keeps a running maximum in `longest` across calls. Only a strictly longer line replaces it, so
// among equals the first one met is named, and an empty line never is. Length is in bytes.
void longest_of(const TextBlock& block, const std::string& where, Longest& longest) {
  for (const std::string& line : block.lines) {
    if (line.size() > longest.length) longest = {line.size(), where};
  }
}

std::string counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "12 entries in 9 rooms": what the scenery holds, which costs no object
// and no noun word.
std::string scenery(const WorldSource& world) {
  int entries = 0;
  int rooms = 0;
  for (const RoomSource& r : world.rooms) {
    entries += static_cast<int>(r.scenery.size());
    rooms += r.scenery.empty() ? 0 : 1;
  }
  return counted(entries, "entry", "entries") + " in " + counted(rooms, "room", "rooms");
}

// "3 object descriptions, 1 reading": the objects' own words.
std::string details(const WorldSource& world) {
  int described = 0;
  int read = 0;
  for (const ObjectSource& o : world.objects) {
    described += o.description.lines.empty() ? 0 : 1;
    read += o.reads.lines.empty() ? 0 : 1;
  }
  return counted(described, "object description", "object descriptions") + ", " +
         counted(read, "reading", "readings");
}

}  // namespace

void write_stats(const WorldSource& world, const WorldIndex& index, std::ostream& out) {
  std::vector<int> treasures;
  int weight = 0;
  for (const auto& [n, o] : index.objects) {
    // Any object with nonzero points is a treasure. The index is walked in rising order, which is
    // the order listed() prints.
    if (o->column(col::points) == 0) continue;
    treasures.push_back(n);
    weight += o->column(col::weight);
  }
  const int points = treasure_total(index);
  Longest longest;
  for (const RoomSource& r : world.rooms) {
    longest_of(r.description, room_label(r.number) + "'s description", longest);
    for (const ScenerySource& e : r.scenery)
      longest_of(e.description, room_label(r.number) + "'s scenery", longest);
    longest_of(r.listen, room_label(r.number) + "'s sound", longest);
    longest_of(r.smell, room_label(r.number) + "'s smell", longest);
  }
  for (const TextSource& t : world.texts)
    longest_of(t.text, "text " + std::to_string(t.number), longest);
  for (const ObjectSource& o : world.objects) {
    longest_of(o.description, object_label(o.number) + "'s description", longest);
    longest_of(o.reads, object_label(o.number) + "'s reading", longest);
  }

  // The texts row counts records, not texts: a text with `records` 3 takes three numbers.
  out << "rooms       " << numbering(index.rooms, max_rooms) << '\n'
      << "objects     " << numbering(index.objects, max_objects) << '\n'
      << "texts       " << numbering(index.text_records, 0, " records") << '\n'
      << "verb words  " << words(world.verbs.size(), max_words) << '\n'
      << "noun words  " << words(world.nouns.size(), max_words) << '\n'
      << "scenery     " << scenery(world) << '\n'
      << "details     " << details(world) << '\n'
      << "treasures   " << points << " points, weighing " << weight << ": objects "
      << listed(treasures) << '\n'
      << "deeds       " << score_events::total << " points: " << points << " + "
      << score_events::total << " = " << points + score_events::total << " of " << max_score_value
      << '\n'
      << "longest line " << longest.length << " characters of " << line_width;
  // `where` is still empty when no line had any characters.
  if (longest.length > 0) out << " (" << longest.where << ")";
  out << '\n';
}

}  // namespace qv::world
