// The light scrambling of all readable text in the data files. Word.Fil
// strings are combined with one fixed byte; record lines are chained, each
// stored byte keying the next.
#pragma once

#include <string>
#include <string_view>

#include "state/game_state.h"

namespace qv {

// The one starting value shared by the game and the world compiler.
//
// It has its top bit set, so every plain ASCII byte (0x00..0x7F) scrambles
// to a byte of 0x80 or above: a scrambled Word.Fil string of plain ASCII can
// never hold a double quote, a comma, a CR or an LF, and always reads back
// as one quoted item. Bytes above 0x7F can scramble to anything; the world
// compiler checks those with word_survives_scrambling().
inline constexpr unsigned char scramble_key = 0xA7;

static_assert(scramble_key >= 0x80, "plain ASCII must scramble to bytes of 0x80 and above");

// Word.Fil strings: every byte XOR the key, no chaining.
std::string scramble_word(std::string_view plain);
// The inverse, of a string as the file holds it.
std::string unscramble_word(std::string_view stored);
// The same into `plain`, which has room for stored.size() bytes and may be
// where `stored` lies: a reader unscrambles straight into where a string
// is kept.
void unscramble_word_into(std::string_view stored, char* plain);

// True when the scrambled form of `plain` can stand between double quotes
// on one line of Word.Fil: no double quote, CR or LF.
bool word_survives_scrambling(std::string_view plain);

// The bytes of the eight lines of one record.
inline constexpr int record_text_size = record_lines * line_width;  // 600

// Eight lines, each blank-padded (or cut) to 75 characters, scrambled as
// one chain of 600 bytes: the running value starts at the key and becomes
// each stored byte in turn.
std::string scramble_lines(const RecordLines& lines);
// The inverse: 600 stored bytes to eight lines of exactly 75 characters.
// Throws std::invalid_argument when `stored` is not 600 bytes long.
RecordLines unscramble_lines(std::string_view stored);
// The same into lines that already exist, reusing their storage.
void unscramble_lines_into(std::string_view stored, RecordLines& lines);

}  // namespace qv
