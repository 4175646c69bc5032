#include "transfer/object_lists.h"

#include <array>
#include <string_view>

#include "parser/keys.h"
#include "state/catalogue.h"

namespace qv {
namespace {

// The bytes a text holds, and the blank that blanking words out brings: a
// word whose first byte is none of them is found nowhere in the text, and
// the search for it is skipped.
using ByteSet = std::array<bool, 256>;
ByteSet bytes_of(std::string_view text) {
  ByteSet held{};
  held[' '] = true;
  for (const char c : text) held[static_cast<unsigned char>(c)] = true;
  return held;
}
std::size_t first_byte(const std::string& word) {
  return static_cast<unsigned char>(word[0]);
}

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

}  // namespace

bool ObjectList::add(int object) {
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
  return list.contains(object) || (all_keys && is_key(object));
}

bool is_key(int object) {
  return object == objects::silver_key || object == objects::gold_key ||
         object == objects::strange_key;
}

std::vector<int> named_objects(const GameState& s, std::string text) {
  std::vector<int> found;
  const ByteSet in_text = bytes_of(text);
  for (int i = 1; i <= s.vocab.noun_count; ++i) {
    const std::string& word = s.vocab.noun_word[i];
    if (!word.empty() && in_text[first_byte(word)] &&
        blank_first(text, word) != std::string::npos) {
      found.push_back(s.vocab.noun_object[i]);
    }
  }
  return found;
}

ObjectList read_selection_list(const GameState& s, std::string text) {
  ObjectList list;
  for (const int n : named_objects(s, std::move(text))) {
    if (!list.add(n)) break;
  }
  return list;
}

Exclusion read_exclusion_list(Game& g, std::string text, ExclusionForm form, int key_location,
                              std::string_view key_notice) {
  GameState& s = g.s;
  Exclusion ex;
  const std::size_t start = form == ExclusionForm::after_but ? exclusion_start(text) : 0;
  if (form == ExclusionForm::after_but && start == std::string::npos) return ex;

  const ByteSet in_text = bytes_of(text);
  for (int i = 1; i <= s.vocab.noun_count && ex.list.used < selection_slots; ++i) {
    const std::string& word = s.vocab.noun_word[i];
    if (word.empty() || !in_text[first_byte(word)]) continue;
    const std::size_t at = text.find(word);
    if (at == std::string::npos) continue;
    if (form == ExclusionForm::after_but && at <= start) continue;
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
  }
  return ex;
}

}  // namespace qv
