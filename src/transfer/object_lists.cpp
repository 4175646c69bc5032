#include "transfer/object_lists.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "parser/keys.h"
#include "state/catalogue.h"

namespace qv {
namespace {

// The noun words that could stand in a text: those whose first byte the
// text holds, or the blank that blanking words out brings. Found through
// the index of first bytes and walked in vocabulary order, as the lists
// need, so the words no byte of the text begins are never tried.
class Candidates {
 public:
  Candidates(const Vocabulary& v, std::string_view text) {
    std::array<bool, 256> seen{};
    mark(v, ' ', seen);
    for (const char c : text) mark(v, c, seen);
  }

  // Hands each word's number to `next`, ascending, while it answers true.
  template <typename Next>
  void walk(Next&& next) const {
    for (std::size_t w = 0; w < bits_.size(); ++w) {
      for (std::uint64_t left = bits_[w]; left != 0; left &= left - 1) {
        if (!next(static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(left))))) {
          return;
        }
      }
    }
  }

 private:
  void mark(const Vocabulary& v, char c, std::array<bool, 256>& seen) {
    const auto b = static_cast<unsigned char>(c);
    if (seen[b]) return;
    seen[b] = true;
    for (const int i : v.noun_index.starting_with(c)) bits_[i / 64] |= std::uint64_t{1} << (i % 64);
  }

  std::array<std::uint64_t, (max_words + 64) / 64> bits_{};
};

// Blanks out the first occurrence of `word` in `text`; returns its position
// or npos.
std::size_t blank_first(std::string& text, const std::string& word) {
  const std::size_t at = text.find(word);
  if (at != std::string::npos) text.replace(at, word.size(), word.size(), ' ');
  return at;
}

// Where the excluded words begin in a whole command: after " but ", or
// after " except " when there is no " but "; npos when neither occurs.
std::size_t exclusion_start(const std::string& text) {
  const std::size_t but = text.find(" but ");
  return but != std::string::npos ? but : text.find(" except ");
}

// Hands the object of each noun word found in `text` to `found`, while it
// answers true; each word found is blanked out first.
template <typename Found>
void walk_named(const GameState& s, std::string& text, Found&& found) {
  Candidates(s.vocab, text).walk([&](int i) {
    if (blank_first(text, s.vocab.noun_word[i]) == std::string::npos) return true;
    return found(s.vocab.noun_object[i]);
  });
}

}  // namespace

bool ObjectList::add(int object) {
  // Slots count from 1, so used is both the number taken and the index of the last one.
  if (used >= selection_slots) return false;
  ++used;
  slots[used] = static_cast<num>(object);
  return true;
}

bool ObjectList::contains(int object) const {
  for (int k = 1; k <= used; ++k) {
    if (slots[k] == object) return true;
  }
  return false;
}

bool Exclusion::excludes(int object) const {
  // The flag is needed because an ambiguous key word leaves only a 0 in the list.
  return list.contains(object) || (all_keys && is_key(object));
}

bool is_key(int object) {
  return object == objects::silver_key || object == objects::gold_key ||
         object == objects::strange_key;
}

std::vector<int> named_objects(const GameState& s, std::string text) {
  std::vector<int> found;
  walk_named(s, text, [&](int n) {
    found.push_back(n);
    return true;
  });
  return found;
}

ObjectList read_selection_list(const GameState& s, std::string text) {
  ObjectList list;
  walk_named(s, text, [&](int n) { return list.add(n); });
  return list;
}

Exclusion read_exclusion_list(Game& g, std::string text, ExclusionForm form, int key_location,
                              std::string_view key_notice) {
  GameState& s = g.s;
  Exclusion ex;
  const std::size_t start = form == ExclusionForm::after_but ? exclusion_start(text) : 0;
  if (form == ExclusionForm::after_but && start == std::string::npos) return ex;

  Candidates(s.vocab, text).walk([&](int i) {
    const std::string& word = s.vocab.noun_word[i];
    const std::size_t at = text.find(word);
    if (at == std::string::npos) return true;
    if (form == ExclusionForm::after_but && at <= start) return true;
    text.replace(at, word.size(), word.size(), ' ');

    int n = s.vocab.noun_object[i];
    if (n == objects::generic_key) {
      const KeysAt keys = keys_at(s, key_location);
      n = keys.object;
      if (keys.count > 1) {
        if (!ex.all_keys) g.out.print_line(key_notice);
        ex.all_keys = true;
        n = 0;
      }
    }
    ex.list.add(n);
    return ex.list.used < selection_slots;
  });
  return ex;
}

}  // namespace qv
