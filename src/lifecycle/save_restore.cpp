// The save and restore commands: the name question, the file, the replies.
#include "lifecycle/save_restore.h"

#include "core/prompt.h"
#include "core/reply.h"
#include "data/safe_write.h"
#include "lifecycle/save_name.h"
#include "lifecycle/state_file.h"
#include "rules/imp.h"

namespace qv {
namespace {

// Asks for a name and turns it into a path in the game's folder; prints
// the reason and gives an empty path when the name cannot be used.
std::filesystem::path ask_for_file(Game& g, std::string_view question, PromptKind kind) {
  g.out.print_text(question);
  read_plain_line(g, kind, imp_wants_digits(g.s));
  const SaveFileName name = save_file_name(g.s.command_text);
  if (name.fault != SaveNameFault::none) {
    g.out.print_line(save_name_message(name.fault));
    return {};
  }
  return g.saves_dir / name.file;
}

void report_write_failure(Game& g, const WriteReport& report) {
  g.out.print_line();
  switch (report.result) {
    case WriteResult::disk_full:
      g.out.print_line(replies::disk_full);
      break;
    case WriteResult::write_protected:
      g.out.print_line(replies::write_protected);
      break;
    default:
      tell(g, replies::not_saved, report.detail);
      break;
  }
}

void report_read_failure(Game& g, const ReadReport& report) {
  switch (report.result) {
    case ReadResult::missing:
      g.out.print_line(replies::no_such_save);
      break;
    case ReadResult::unreadable:
      g.out.print_line(replies::save_unreadable);
      break;
    case ReadResult::other_world:
      // Too long for one row of the screen: broken between words.
      g.out.print_line(replies::other_world_save);
      g.out.print_line(replies::cannot_be_restored);
      break;
    default:
      g.out.print_line(replies::damaged_save);
      break;
  }
}

}  // namespace

void save_game(Game& g) {
  const std::filesystem::path file = ask_for_file(g, replies::save_prompt, PromptKind::save_name);
  if (file.empty()) return;
  remove_stale_temporaries(g.saves_dir, g.started);
  const WriteReport report = replace_file(file, state_file_text(g.s));
  if (report.result != WriteResult::written) report_write_failure(g, report);
}

bool restore_game(Game& g) {
  const std::filesystem::path file =
      ask_for_file(g, replies::restore_prompt, PromptKind::restore_name);
  ReadReport report{ReadResult::missing, {}};
  if (!file.empty()) {
    report = read_state_file(file, g.s);
    if (report.result != ReadResult::loaded) report_read_failure(g, report);
  }
  if (report.result != ReadResult::loaded) return false;
  g.undo.clear();
  resume_imp_mode(g.s);
  g.out.print_line();
  return true;
}

}  // namespace qv
