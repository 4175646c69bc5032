// How much of a text is left when its trailing blanks go, found many
// bytes at a time: the world's lines are 75 characters padded with blanks,
// and every screen row is 80, so this runs for each line shown and each
// row that leaves the screen.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

inline std::size_t trimmed_length(std::string_view text) {
  constexpr std::uint64_t eight_blanks = 0x2020202020202020;
  std::size_t n = text.size();
#if defined(__SSE2__)
  // Sixteen at a time where the machine compares them in one step.
  const __m128i blanks = _mm_set1_epi8(' ');
  while (n >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + n - 16));
    const auto blank_bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blanks)));
    const unsigned others = ~blank_bits & 0xffffu;  // bit i: byte i is no blank
    if (others != 0) return n - 16 + static_cast<std::size_t>(std::bit_width(others));
    n -= 16;
  }
#endif
  while (n >= 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + n - 8, 8);
    if (word != eight_blanks) {
      if constexpr (std::endian::native == std::endian::little) {
        // The last byte of the eight is the word's highest: the blanks at
        // the top are the trailing ones.
        return n - static_cast<std::size_t>(std::countl_zero(word ^ eight_blanks)) / 8;
      }
      break;
    }
    n -= 8;
  }
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

inline bool is_all_blanks(std::string_view text) {
  return trimmed_length(text) == 0;
}

}  // namespace qv
