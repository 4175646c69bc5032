// What the world says of itself beyond the engine's own replies: the
// scenery each room's prose names, and descriptions and readings for
// objects the engine has none for. Read from Detail.Fil when the world has
// one; without it every table is empty and the game plays as before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "state/game_state.h"

namespace qv {

// The lines of one thing, or the words of one piece of scenery: views into
// the text of the details they belong to, good while those live unchanged.
using DetailLines = std::span<const std::string_view>;

// Every line and word is kept in a few blocks of text, not a string each:
// start-up reads the world's details at every run and frees them at its
// end.
class WorldDetails {
 public:
  // A thing a room's prose names that is no object: the words a player may
  // call it by (one word or two), what examining it shows, and the one line
  // that answers every other verb (empty: the engine's own).
  struct Scenery {
    num room = 0;
    DetailLines words;
    DetailLines description;
    std::string_view refusal;
  };

  // In source order: the first match wins.
  std::size_t scenery_count() const { return scenery_.size(); }
  Scenery scenery(std::size_t k) const;
  // Lines shown by examine and read, where the engine has none (empty:
  // none given).
  DetailLines description(int object) const { return lines(description_[object]); }
  DetailLines reading(int object) const { return lines(reading_[object]); }
  // What listening and smelling in a room tell (empty: the engine's own).
  DetailLines sounds(int room) const { return lines(sounds_[room]); }
  DetailLines smells(int room) const { return lines(smells_[room]); }

  bool empty() const;
  // The same scenery and lines, wherever their text is kept.
  bool operator==(const WorldDetails& other) const;

  // Building. The strings given are copied, but for those that lie in text
  // given to keep() first: the reader of Detail.Fil keeps the file's own
  // text, unscrambled where it stands.
  void keep(std::unique_ptr<char[]> text, std::size_t size);
  // Room for this many entries of scenery and lines and words in all.
  void reserve(std::size_t scenery, std::size_t strings);
  void add_scenery(int room, DetailLines words, DetailLines description, std::string_view refusal);
  void set_description(int object, DetailLines lines) { description_[object] = add(lines); }
  void set_reading(int object, DetailLines lines) { reading_[object] = add(lines); }
  void set_sounds(int room, DetailLines lines) { sounds_[room] = add(lines); }
  void set_smells(int room, DetailLines lines) { smells_[room] = add(lines); }

 private:
  // Strings first..first + count - 1 of strings_.
  struct Run {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  struct Entry {
    num room = 0;
    Run words;
    Run description;
    Run refusal;
  };

  DetailLines lines(Run r) const { return DetailLines(strings_).subspan(r.first, r.count); }
  Run add(DetailLines lines);
  std::string_view copy(std::string_view s);
  bool is_kept(std::string_view s) const;

  struct Block {
    std::unique_ptr<char[]> text;
    std::size_t size = 0;
  };
  std::vector<Block> kept_;  // text strings_ points into, and copies_
  std::vector<std::unique_ptr<char[]>> copies_;
  std::vector<std::string_view> strings_;
  std::vector<Entry> scenery_;
  Table<Run, max_objects> description_;
  Table<Run, max_objects> reading_;
  Table<Run, max_rooms> sounds_;
  Table<Run, max_rooms> smells_;
};

}  // namespace qv
