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

RecordLines unscramble_lines(std::string_view stored) {
  if (stored.size() != static_cast<std::size_t>(record_text_size)) {
    throw std::invalid_argument("record text must be 600 bytes, not " +
                                std::to_string(stored.size()));
  }
  RecordLines lines;
  unsigned char running = scramble_key;
  for (int k = 1; k <= record_lines; ++k) {
    std::string line(line_width, ' ');
    for (int i = 0; i < line_width; ++i) {
      const char c = stored[static_cast<std::size_t>((k - 1) * line_width + i)];
      line[static_cast<std::size_t>(i)] = byte_xor(c, running);
      running = static_cast<unsigned char>(c);
    }
    lines[k] = std::move(line);
  }
  return lines;
}

}  // namespace qv
