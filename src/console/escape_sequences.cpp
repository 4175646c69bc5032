#include "console/escape_sequences.h"

namespace qv {
namespace {

constexpr char csi = '[';      // ESC [: parameters, then a final byte
constexpr char ss3 = 'O';      // ESC O: one final byte
constexpr char linux_f = '[';  // ESC [ [ A to E: the Linux console's F1 to F5

bool is_final(char c) {
  return c >= '@' && c <= '~';
}
bool is_parameter(char c) {
  return c >= '0' && c <= '?';
}
bool is_intermediate(char c) {
  return c >= ' ' && c <= '/';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

std::optional<Key> two_character(int second) {
  return Key{0, second};
}

std::optional<Key> function_key(int n) {
  switch (n) {
    case 11:
      return two_character(key_f11);
    case 12:
      return two_character(key_f12);
    default:
      break;
  }
  if (n >= 1 && n <= 10) return two_character(key_f1 + n - 1);
  return std::nullopt;
}

// The keys named by their final letter, alike after ESC [ and ESC O
// (and whatever modifier parameters come between).
std::optional<Key> lettered(char final) {
  switch (final) {
    case 'A':
      return two_character(key_up);
    case 'B':
      return two_character(key_down);
    case 'C':
      return two_character(key_right);
    case 'D':
      return two_character(key_left);
    case 'H':
      return two_character(key_home);
    case 'F':
      return two_character(key_end);
    default:
      break;
  }
  if (final >= 'P' && final <= 'S') return function_key(final - 'P' + 1);
  return std::nullopt;
}

// ESC [ n ~ (VT220, tmux, screen, rxvt's ^ and @ with Ctrl and Shift).
std::optional<Key> numbered(int n) {
  switch (n) {
    case 1:
    case 7:
      return two_character(key_home);
    case 2:
      return two_character(key_insert);
    case 3:
      return two_character(key_delete);
    case 4:
    case 8:
      return two_character(key_end);
    case 5:
      return two_character(key_page_up);
    case 6:
      return two_character(key_page_down);
    default:
      break;
  }
  if (n >= 11 && n <= 15) return function_key(n - 10);
  if (n >= 17 && n <= 21) return function_key(n - 11);
  if (n == 23 || n == 24) return function_key(n - 12);
  return std::nullopt;
}

// The keypad in its application mode sends ESC O and a letter for what is
// printed on its keys.
std::optional<Key> keypad(char final) {
  constexpr std::string_view letters = "pqrstuvwxyjkmno";
  constexpr std::string_view keys = "0123456789*+-./";
  if (final == 'M') return Key{key_return};
  const std::size_t at = letters.find(final);
  if (at != std::string_view::npos) return Key{keys[at]};
  return lettered(final);
}

EscapeRead incomplete() {
  return EscapeRead{};
}

EscapeRead complete(std::size_t length, std::optional<Key> key = std::nullopt) {
  return EscapeRead{true, length, key};
}

int first_number(std::string_view parameters) {
  int n = 0;
  for (const char c : parameters) {
    if (!is_digit(c)) break;
    n = n * 10 + (c - '0');
    if (n > 1000) break;  // no key has a number this large
  }
  return n;
}

EscapeRead read_csi(std::string_view bytes) {
  std::size_t i = 2;
  if (i < bytes.size() && bytes[i] == linux_f) {
    if (i + 1 >= bytes.size()) return incomplete();
    const char f = bytes[i + 1];
    if (f >= 'A' && f <= 'E') return complete(4, function_key(f - 'A' + 1));
    return is_final(f) ? complete(4) : complete(3);
  }
  while (i < bytes.size() && is_parameter(bytes[i])) ++i;
  const std::string_view parameters = bytes.substr(2, i - 2);
  while (i < bytes.size() && is_intermediate(bytes[i])) ++i;
  if (i == bytes.size()) return incomplete();
  // A sequence broken off by a byte that cannot be in it: what came so far
  // goes, and that byte is a key of its own.
  if (!is_final(bytes[i])) return complete(i);
  const char final = bytes[i];
  if (final == '~' || final == '^' || final == '@') {
    return complete(i + 1, numbered(first_number(parameters)));
  }
  return complete(i + 1, lettered(final));
}

EscapeRead read_ss3(std::string_view bytes) {
  std::size_t i = 2;
  while (i < bytes.size() && (is_digit(bytes[i]) || bytes[i] == ';')) ++i;
  if (i == bytes.size()) return incomplete();
  if (!is_final(bytes[i])) return complete(i);
  return complete(i + 1, keypad(bytes[i]));
}

}  // namespace

EscapeRead read_escape(std::string_view bytes) {
  if (bytes.size() < 2) return incomplete();
  const char next = bytes[1];
  if (next == csi) return read_csi(bytes);
  if (next == ss3) return read_ss3(bytes);
  if (next == escape_byte) {
    // Alt with a key that itself sends a sequence: all of it goes.
    const EscapeRead inner = read_escape(bytes.substr(1));
    return inner.complete ? complete(inner.length + 1) : inner;
  }
  const auto byte = static_cast<unsigned char>(next);
  if (byte < ' ' || byte > 127) return complete(1);  // Escape alone
  return complete(2);                                // Alt with a key
}

}  // namespace qv
