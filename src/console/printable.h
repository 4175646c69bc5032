// The one rule for what a byte of text shows as, in every mode: plain
// printable ASCII as itself, NUL as a blank and any other control or
// non-ASCII byte as "?", so no escape sequence from a world file reaches a
// terminal, a transcript or a pipe.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

inline char shown_byte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte == 0) return ' ';
  if (byte < 32 || byte > 126) return '?';
  return c;
}

// Whether every byte is printable ASCII, 0x20..0x7E: many at a time, as
// every line of the world's text passes here.
inline bool shows_as_itself(std::string_view s) {
  constexpr std::uint64_t ones = 0x0101010101010101u;
  constexpr std::uint64_t highs = 0x8080808080808080u;
  const char* p = s.data();
  const char* const end = p + s.size();
#if defined(__SSE2__)
  // Sixteen at a time where the machine compares them in one step; taken
  // as signed, a byte of 0x80 or above is below 0x20 too.
  if (end - p >= 16) {
    const __m128i lowest = _mm_set1_epi8(0x20);
    const __m128i highest = _mm_set1_epi8(0x7e);
    const auto printable16 = [&](const char* at) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      const __m128i outside = _mm_or_si128(_mm_cmplt_epi8(v, lowest), _mm_cmpgt_epi8(v, highest));
      return _mm_movemask_epi8(outside) == 0;
    };
    for (; end - p > 16; p += 16) {
      if (!printable16(p)) return false;
    }
    return printable16(end - 16);  // the last sixteen, which may overlap
  }
#endif
  // A byte of 0x7F or above sets its top bit here; so does one below 0x20
  // once the top bits are known clear.
  const auto printable = [&](const char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, 8);
    return ((w | (w + ones)) & highs) == 0 && ((w - 0x20 * ones) & ~w & highs) == 0;
  };
  if (end - p < 8) return std::all_of(p, end, [](char c) { return shown_byte(c) == c; });
  for (; end - p > 8; p += 8) {
    if (!printable(p)) return false;
  }
  // The last eight, which may overlap those already seen.
  return printable(end - 8);
}

inline std::string shown_text(std::string_view s) {
  std::string shown(s);
  std::transform(shown.begin(), shown.end(), shown.begin(), shown_byte);
  return shown;
}

}  // namespace qv
