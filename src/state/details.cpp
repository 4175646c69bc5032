/*
 * Stores descriptive text as views gathered in one list, strings_. A run, a start and a count,
 * marks each group of lines there. The characters belong either to blocks handed over through keep
 * or to single copies, so a block must be kept before its strings are added, or they are copied.
 */
#include "state/details.h"

#include <algorithm>
#include <cstring>

namespace qv {

WorldDetails::Scenery WorldDetails::scenery(std::size_t k) const {
  const Entry& e = scenery_.at(k);
  // The refusal is stored as a run of exactly one line, so index 0 exists.
  return {e.room, lines(e.words), lines(e.description), lines(e.refusal)[0]};
}

bool WorldDetails::empty() const {
  if (!scenery_.empty()) return false;
  const auto none = [](const auto& table) {
    const auto runs = table.entries();
    // Tables are judged by their runs' counts, since a table can have entries that hold no lines.
    return std::all_of(runs.begin(), runs.end(), [](Run r) { return r.count == 0; });
  };
  return none(description_) && none(reading_) && none(sounds_) && none(smells_);
}

namespace {

bool same(DetailLines a, DetailLines b) {
  // Compares the characters, not where they are stored; lists of different lengths are unequal.
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

bool WorldDetails::operator==(const WorldDetails& other) const {
  if (scenery_count() != other.scenery_count()) return false;
  // Scenery is compared by position, so the same entries in another order make the worlds differ.
  for (std::size_t k = 0; k < scenery_count(); ++k) {
    const Scenery a = scenery(k);
    const Scenery b = other.scenery(k);
    if (a.room != b.room || !same(a.words, b.words) || !same(a.description, b.description) ||
        a.refusal != b.refusal) {
      return false;
    }
  }
  for (int i = 1; i <= max_objects; ++i) {
    if (!same(description(i), other.description(i)) || !same(reading(i), other.reading(i)))
      return false;
  }
  for (int r = 1; r <= max_rooms; ++r) {
    if (!same(sounds(r), other.sounds(r)) || !same(smells(r), other.smells(r))) return false;
  }
  return true;
}

void WorldDetails::keep(std::unique_ptr<char[]> text, std::size_t size) {
  kept_.push_back({std::move(text), size});
}

void WorldDetails::reserve(std::size_t scenery, std::size_t strings) {
  scenery_.reserve(scenery);
  strings_.reserve(strings);
}

void WorldDetails::add_scenery(int room, DetailLines words, DetailLines description,
                               std::string_view refusal) {
  const Run w = add(words);
  const Run d = add(description);
  const Run r = add(DetailLines(&refusal, 1));
  scenery_.push_back({static_cast<num>(room), w, d, r});
}

WorldDetails::Run WorldDetails::add(DetailLines lines) {
  // The start is taken before anything is pushed: with 5 strings stored, adding 2 gives start 5,
  // count 2.
  const Run run{static_cast<std::uint32_t>(strings_.size()),
                static_cast<std::uint32_t>(lines.size())};
  for (const std::string_view s : lines) strings_.push_back(is_kept(s) ? s : copy(s));
  return run;
}

bool WorldDetails::is_kept(std::string_view s) const {
  // As numbers: pointers into different arrays have no order of their own.
  const auto first = reinterpret_cast<std::uintptr_t>(s.data());
  for (const Block& b : kept_) {
    const auto begin = reinterpret_cast<std::uintptr_t>(b.text.get());
    // The end may touch the block's end: in 10 bytes at 100, 4 characters fit at 106 but not at
    // 107.
    if (first >= begin && first + s.size() <= begin + b.size) return true;
  }
  return false;
}

// A string not in kept text is copied, each to an array of its own: only
// the world compiler and the tests give such strings.
std::string_view WorldDetails::copy(std::string_view s) {
  if (s.empty()) return {};
  copies_.emplace_back(new char[s.size()]);
  std::memcpy(copies_.back().get(), s.data(), s.size());
  return {copies_.back().get(), s.size()};
}

}  // namespace qv
