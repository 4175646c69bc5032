#include "data/scramble.h"

#include <stdexcept>

namespace qv {

namespace {

char byte_xor(char c, unsigned char key) {
  return static_cast<char>(static_cast<unsigned char>(c) ^ key);
}

}  // namespace

std::string scramble_word(std::string_view plain) {
  std::string stored(plain);
  for (char& c : stored) c = byte_xor(c, scramble_key);
  return stored;
}

std::string unscramble_word(std::string_view stored) {
  // The XOR is its own inverse.
  return scramble_word(stored);
}

bool word_survives_scrambling(std::string_view plain) {
  for (char c : scramble_word(plain)) {
    if (c == '"' || c == '\r' || c == '\n') return false;
  }
  return true;
}

std::string scramble_lines(const RecordLines& lines) {
  std::string stored;
  stored.reserve(record_text_size);
  unsigned char running = scramble_key;
  for (int k = 1; k <= record_lines; ++k) {
    std::string line = lines[k].substr(0, line_width);
    line.resize(line_width, ' ');
    for (char p : line) {
      const char c = byte_xor(p, running);
      stored.push_back(c);
      running = static_cast<unsigned char>(c);
    }
  }
  return stored;
}

void unscramble_lines_into(std::string_view stored, RecordLines& lines) {
  if (stored.size() != static_cast<std::size_t>(record_text_size)) {
    throw std::invalid_argument("record text must be 600 bytes, not " +
                                std::to_string(stored.size()));
  }
  // Each output byte depends only on two stored bytes, so the lines need
  // no running value carried through a loop.
  const auto* in = reinterpret_cast<const unsigned char*>(stored.data());
  for (int k = 1; k <= record_lines; ++k) {
    std::string& line = lines[k];
    line.resize(line_width);
    const unsigned char* from = in + static_cast<std::ptrdiff_t>((k - 1) * line_width);
    const unsigned char first_key = k == 1 ? scramble_key : from[-1];
    line[0] = static_cast<char>(from[0] ^ first_key);
    for (int i = 1; i < line_width; ++i)
      line[static_cast<std::size_t>(i)] = static_cast<char>(from[i] ^ from[i - 1]);
  }
}

RecordLines unscramble_lines(std::string_view stored) {
  RecordLines lines;
  unscramble_lines_into(stored, lines);
  return lines;
}

}  // namespace qv
