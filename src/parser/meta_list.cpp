#include "parser/meta_list.h"

namespace qv {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The number of the list word holding a hit at `at`, or 0.
int number_at(std::string_view list, std::size_t at) {
  if (is_digit(list[at])) return 0;
  // The list word holding the hit begins right after the run of digits
  // before it.
  auto start = at;
  while (start > 0 && !is_digit(list[start - 1])) --start;
  if (at - start > 1 || start < 2) return 0;
  if (!is_digit(list[start - 2])) return 0;
  return (list[start - 2] - '0') * 10 + (list[start - 1] - '0');
}

}  // namespace

std::optional<int> meta_entry(std::string_view list, std::string_view word) {
  if (word.empty()) return std::nullopt;
  const auto at = list.find(word);
  if (at == std::string_view::npos || at < 2) return std::nullopt;
  return number_at(list, at);
}

int meta_command_number(std::string_view list, std::string_view word) {
  return meta_entry(list, word).value_or(0);
}

}  // namespace qv
