// The save and restore commands: the name question, the file, the replies.
#include "lifecycle/save_restore.h"

#include "core/prompt.h"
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
  read_plain_line(g, kind);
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
      g.out.print_line("Warning - output disk is full!");
      break;
    case WriteResult::write_protected:
      g.out.print_line("Warning - output disk is write-protected!");
      break;
    default:
      g.out.print_line("Warning - the game could not be saved (" + report.detail + ").");
      break;
  }
}

void report_read_failure(Game& g, const ReadReport& report) {
  switch (report.result) {
    case ReadResult::missing:
      g.out.print_line("There is no saved game of that name.");
      break;
    case ReadResult::unreadable:
      g.out.print_line("That saved game cannot be read.");
      break;
    case ReadResult::other_world:
      // Too long for one row of the screen: broken between words.
      g.out.print_line("That saved game belongs to a different version of the world");
      g.out.print_line("and cannot be restored.");
      break;
    default:
      g.out.print_line("That saved game is damaged and cannot be restored.");
      break;
  }
}

}  // namespace

void save_game(Game& g) {
  const std::filesystem::path file = ask_for_file(g, "Enter save name >", PromptKind::save_name);
  if (file.empty()) return;
  const WriteReport report = replace_file(file, state_file_text(g.s));
  if (report.result != WriteResult::written) report_write_failure(g, report);
}

bool restore_game(Game& g) {
  const std::filesystem::path file =
      ask_for_file(g, "Enter restore name >", PromptKind::restore_name);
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
