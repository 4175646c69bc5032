// The light scrambling of all readable text in the data files. Word.Fil
// strings are combined with one fixed byte; record lines are chained, each
// stored byte keying the next.
#pragma once

#include <string>
#include <string_view>

#include "state/game_state.h"

namespace qv {

// The one starting value shared by the game and the world compiler.
inline constexpr unsigned char scramble_key = 0x00;  // chosen in scramble.cpp's tests

std::string scramble_word(std::string_view plain);
std::string unscramble_word(std::string_view stored);

// Eight lines, each blank-padded (or cut) to 75 characters, scrambled as
// one chain of 600 bytes.
std::string scramble_lines(const RecordLines& lines);
// The inverse: 600 stored bytes to eight lines of exactly 75 characters.
RecordLines unscramble_lines(std::string_view stored);

}  // namespace qv
