// Dying, beginning again, restarting and quitting.
#include "lifecycle/death.h"

#include "core/program_end.h"
#include "core/prompt.h"
#include "core/reply.h"
#include "data/save_file.h"
#include "describe/room.h"
#include "lifecycle/save_restore.h"
#include "lifecycle/state_file.h"
#include "lifecycle/undo.h"
#include "rules/imp.h"

namespace qv {
namespace {

bool confirmed(const std::string& answer) {
  return answer == "yes" || answer == "y";
}

// The question, left open for the answer at the command prompt.
void print_confirm_question(Game& g, std::string_view what) {
  g.out.print_text(replies::text(replies::confirm_question, what));
}

// The death path's restore: the restored room described afresh in every
// mode, or, when nothing could be restored, false.
bool restore_after_death(Game& g) {
  if (!restore_game(g)) return false;
  GameState& s = g.s;
  s.room_visited[s.current_room] = false;
  describe_room(g, ShowReason::restored);
  s.room_visited[s.current_room] = true;
  return true;
}

// "u" at the question takes the fatal line back, as "undo" takes back any
// other; with nothing to take back the question is asked again.
bool take_back_death(Game& g) {
  GameState& s = g.s;
  if (g.undo.size() == 0) {
    g.out.print_line(replies::cannot_undo);
    return false;
  }
  s.player_dead = false;
  const std::string current = s.current_line;
  const std::string previous = s.previous_line;
  undo_move(g, current, previous);
  return true;
}

}  // namespace

void score_report(Game& g) {
  tell(g, replies::score_report, number_text(g.s.score), number_text(g.s.max_score),
       number_text(clamp_num(g.s.moves + 1)));
  g.out.report_score(g.s.score, g.s.max_score, clamp_num(g.s.moves + 1));
}

Next death(Game& g) {
  g.out.print_line();
  g.out.print_line(replies::sudden_death);
  score_report(g);
  g.out.print_line();
  for (;;) {
    g.out.print_line(replies::death_question);
    const std::string key = g.out.wait_for_key(PromptKind::single_key);
    if (key == "u" && take_back_death(g)) return Next::top;
    if (key == "b") {
      g.s.player_dead = false;
      begin_again(g);
      return Next::top;
    }
    if (key == "r") {
      g.s.player_dead = false;
      if (restore_after_death(g)) return Next::top;
    }
    if (key == "q") end_program(g);
    // Where the console is not watched (a pipe, a screen reader), what the
    // question takes is said.
    if (key != "u" && key != "r") g.out.notice(NoticeKind::answer_refused, replies::death_answers);
  }
}

void begin_again(Game& g) {
  GameState& s = g.s;
  const std::filesystem::path file = g.dir / restart_file_name;
  const ReadReport report = read_state_file(file, s);
  if (report.result != ReadResult::loaded) {
    fatal_error(g, "cannot restart from " + file.string() + ": " + report.detail);
  }
  g.undo.clear();
  s.moves = static_cast<num>(s.moves - 1);
  for (int r = 1; r <= max_rooms; ++r) s.room_visited[r] = false;
  resume_imp_mode(s);
  g.out.clear_below_status();
  describe_room(g);
}

Next confirm_restart(Game& g) {
  print_confirm_question(g, "restart");
  read_command_line(g, PromptKind::restart, imp_wants_digits(g.s));
  if (confirmed(g.s.command_text)) begin_again(g);
  return Next::top;
}

Next confirm_quit(Game& g) {
  print_confirm_question(g, "leave");
  // The answer needs letters even while the Number Imp waits for a number.
  read_command_line(g, PromptKind::quit, false);
  if (confirmed(g.s.command_text)) end_program(g);
  return Next::top;
}

}  // namespace qv
