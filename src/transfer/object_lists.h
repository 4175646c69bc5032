// Reading the objects a multi-object command names: the selection list (the
// objects to act on) and the exclusion list (the objects to leave out).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace qv {

// Up to 20 object numbers in slot order; 0 marks an empty slot. Words
// beyond the twentieth are ignored, so the list can never overflow.
struct ObjectList {
  Table<num, selection_slots> slots;
  int used = 0;  // slots taken so far, empty ones included

  // Takes the next slot (0 leaves it empty); false once all 20 are used.
  bool add(int object);
  bool contains(int object) const;
};

// Every noun word that occurs in `text`, in vocabulary order; each word's
// first occurrence is blanked out so a shorter word inside it is not found
// again. Keys are left for the caller to resolve.
ObjectList read_selection_list(const GameState& s, std::string text);

// The same walk for the commands that handle each word as it is found (take
// and drop named objects): no list, so no limit.
std::vector<int> named_objects(const GameState& s, std::string text);

// Which occurrences of the noun words count for an exclusion list.
enum class ExclusionForm {
  anywhere,   // take all but / drop all but: the text holds only the words
  after_but,  // put all ... / take all from: only words after " but " or
              // " except " in the whole command
};

struct Exclusion {
  ObjectList list;
  bool all_keys = false;  // "key" named while several keys were at hand

  bool excludes(int object) const;
};

// Reads the exclusion list from `text`. The generic key word is resolved by
// the key lookup at `key_location`; when that finds several keys,
// `key_notice` is printed and every key is excluded.
Exclusion read_exclusion_list(Game& g, std::string text, ExclusionForm form, int key_location,
                              std::string_view key_notice);

// True for objects 46, 47 and 48.
bool is_key(int object);

}  // namespace qv
