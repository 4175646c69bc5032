// What a terminal too small for the game shows instead of it.
#pragma once

#include <string>
#include <vector>

namespace qv {

// The notice for a terminal of `width` x `height`, as lines that fit it:
// the full wording wrapped at word ends where it fits, a shorter one where
// not, and at the last the lines cut to the width and height.
std::vector<std::string> size_notice(int width, int height);

}  // namespace qv
