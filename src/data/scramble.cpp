#include "data/scramble.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace qv {

namespace {

char byte_xor(char c, unsigned char key) {
  return static_cast<char>(static_cast<unsigned char>(c) ^ key);
}

template <typename Word>
Word load(const char* at) {
  Word w;
  std::memcpy(&w, at, sizeof w);
  return w;
}

template <typename Word>
void store(char* at, Word w) {
  std::memcpy(at, &w, sizeof w);
}

// The key in every byte of a word.
template <typename Word>
constexpr Word word_keys = static_cast<Word>(0x0101010101010101u * scramble_key);

}  // namespace

std::string scramble_word(std::string_view plain) {
  // The XOR is its own inverse.
  return unscramble_word(plain);
}

std::string unscramble_word(std::string_view stored) {
  std::string plain(stored.size(), '\0');
  unscramble_word_into(stored, plain.data());
  return plain;
}

void unscramble_word_into(std::string_view stored, char* plain) {
  // Eight bytes at a time: start-up unscrambles every string of the world.
  // The last eight (or four) are read before anything is written, as
  // `plain` may be `stored`, and written last, over what the words before
  // them wrote: a string of any length takes no byte at a time.
  const char* const from = stored.data();
  const std::size_t n = stored.size();
  if (n >= 8) {
    std::uint64_t last = load<std::uint64_t>(from + n - 8);
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
      store(plain + i, load<std::uint64_t>(from + i) ^ word_keys<std::uint64_t>);
    }
    store(plain + n - 8, last ^ word_keys<std::uint64_t>);
  } else if (n >= 4) {
    const std::uint32_t first = load<std::uint32_t>(from);
    const std::uint32_t last = load<std::uint32_t>(from + n - 4);
    store(plain, first ^ word_keys<std::uint32_t>);
    store(plain + n - 4, last ^ word_keys<std::uint32_t>);
  } else {
    for (std::size_t i = 0; i < n; ++i) plain[i] = byte_xor(from[i], scramble_key);
  }
}

// Tests the real scrambled bytes, not the plain ones: a plain 0x85 fails, since 0x85 XOR 0xA7 is
// 0x22, the double quote.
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
    // Cutting first and padding after gives exactly 75 bytes for a line of whatever length, so the
    // total is the 600 that unscramble_lines_into() demands.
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

namespace {

// to[i] = from[i] XOR from[i - 1], with `before` standing for from[-1]:
// many bytes at a time, as each output byte needs no running value.
void unchain(const unsigned char* from, unsigned char before, unsigned char* to, int n) {
  to[0] = static_cast<unsigned char>(from[0] ^ before);
  int i = 1;
#if defined(__SSE2__)
  // Sixteen where the machine has registers that wide; elsewhere (the
  // wasm build) a block of sixteen would be split into single bytes.
  using Block = unsigned char __attribute__((vector_size(16)));
  for (; i + 16 <= n; i += 16) {
    Block here;
    Block previous;
    std::memcpy(&here, from + i, 16);
    std::memcpy(&previous, from + i - 1, 16);
    here ^= previous;
    std::memcpy(to + i, &here, 16);
  }
#endif
  for (; i + 8 <= n; i += 8) {
    std::uint64_t here;
    std::uint64_t previous;
    std::memcpy(&here, from + i, 8);
    std::memcpy(&previous, from + i - 1, 8);
    here ^= previous;
    std::memcpy(to + i, &here, 8);
  }
  for (; i < n; ++i) to[i] = static_cast<unsigned char>(from[i] ^ from[i - 1]);
}

}  // namespace

void unscramble_lines_into(std::string_view stored, RecordLines& lines) {
  if (stored.size() != static_cast<std::size_t>(record_text_size)) {
    throw std::invalid_argument("record text must be 600 bytes, not " +
                                std::to_string(stored.size()));
  }
  const auto* in = reinterpret_cast<const unsigned char*>(stored.data());
  for (int k = 1; k <= record_lines; ++k) {
    std::string& line = lines[k];
    line.resize(line_width);
    const unsigned char* from = in + (k - 1) * line_width;
    unchain(from, k == 1 ? scramble_key : from[-1], reinterpret_cast<unsigned char*>(line.data()),
            line_width);
  }
}

RecordLines unscramble_lines(std::string_view stored) {
  RecordLines lines;
  unscramble_lines_into(stored, lines);
  return lines;
}

}  // namespace qv
