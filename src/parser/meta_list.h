// Looking a word up in the meta-command list, where every command word
// stands after its two-digit number ("01again02inventory...").
#pragma once

#include <optional>
#include <string_view>

namespace qv {

// The number of the meta command the word names, or 0 for none. The word
// is found anywhere in the list, so abbreviations work ("inv", "sco"); a
// hit at the start of a list word, or one character into it ("uit",
// "gain"), gives that word's number. Any other hit, an empty word, and a
// hit among the first two characters give 0.
int meta_command_number(std::string_view list, std::string_view word);

// Whether the word is a meta word, and its number, from one search: a word
// found in the list past its first two characters is one, even when its
// number reads as 0 and it does nothing at all; an empty word, or one found
// only at the very start, is not (nothing).
std::optional<int> meta_entry(std::string_view list, std::string_view word);

}  // namespace qv
