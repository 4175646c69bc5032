#include "lifecycle/save_name.h"

namespace qv {
namespace {

bool allowed(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

}  // namespace

SaveFileName save_file_name(std::string_view typed) {
  const std::size_t end = typed.find_last_not_of(' ');
  const std::string_view name =
      end == std::string_view::npos ? std::string_view{} : typed.substr(0, end + 1);
  if (name.empty()) return {{}, SaveNameFault::empty};
  for (char c : name) {
    if (!allowed(c)) return {{}, SaveNameFault::bad_character};
  }
  std::string file(name.substr(0, save_name_length));
  file += save_suffix;
  return {file, SaveNameFault::none};
}

std::string_view save_name_message(SaveNameFault fault) {
  switch (fault) {
    case SaveNameFault::empty:
      return "A saved game needs a name.";
    case SaveNameFault::bad_character:
      return "A saved game's name may hold only letters, digits, \"-\" and \"_\".";
    case SaveNameFault::none:
      break;
  }
  return {};
}

}  // namespace qv
