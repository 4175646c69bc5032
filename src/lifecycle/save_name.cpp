#include "lifecycle/save_name.h"

#include <algorithm>

#include "core/reply.h"

namespace qv {
namespace {

bool allowed(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

}  // namespace

SaveFileName save_file_name(std::string_view typed) {
  // Only the first eight characters name the file, so only they must be
  // fit for a file name; the rest of what was typed is ignored.
  const std::string_view first = typed.substr(0, std::min(typed.size(), save_name_length));
  const std::size_t end = first.find_last_not_of(' ');
  const std::string_view name =
      end == std::string_view::npos ? std::string_view{} : first.substr(0, end + 1);
  if (name.empty()) return {{}, SaveNameFault::empty};
  for (char c : name) {
    if (!allowed(c)) return {{}, SaveNameFault::bad_character};
  }
  return {std::string(name) + std::string(save_suffix), SaveNameFault::none};
}

std::string_view save_name_message(SaveNameFault fault) {
  switch (fault) {
    case SaveNameFault::empty:
      return replies::save_needs_name;
    case SaveNameFault::bad_character:
      return replies::save_name_letters;
    case SaveNameFault::none:
      break;
  }
  return {};
}

}  // namespace qv
