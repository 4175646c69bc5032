/*
 * Gives each prompt kind a fixed text name, spelled as its enumerator is. The switch has no
 * default, and a value outside the enumerators comes out as "command".
 */
#include "console/output_events.h"

namespace qv {

std::string_view prompt_kind_name(PromptKind kind) {
  switch (kind) {
    case PromptKind::command:
      return "command";
    case PromptKind::number:
      return "number";
    case PromptKind::save_name:
      return "save_name";
    case PromptKind::restore_name:
      return "restore_name";
    case PromptKind::quit:
      return "quit";
    case PromptKind::restart:
      return "restart";
    case PromptKind::single_key:
      return "single_key";
    case PromptKind::hit_return:
      return "hit_return";
    case PromptKind::any_key:
      return "any_key";
  }
  return "command";
}

}  // namespace qv
