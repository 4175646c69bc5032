#include "turn/startup.h"

#include "core/credits.h"
#include "core/fixed_tables.h"
#include "core/game.h"
#include "core/replies.h"
#include "data/data_error.h"
#include "data/detail_file.h"
#include "data/save_file.h"
#include "data/word_file.h"
#include "data/world_check.h"
#include "lifecycle/state_file.h"
#include "rules/dial.h"
#include "rules/imp.h"
#include "state/catalogue.h"
#include "state/doors.h"
#include "state/holders.h"
#include "turn/introduction.h"
#include "turn/program.h"

namespace qv {
namespace {

// The random puzzle values: the Number Imp's question, then the dial's.
void draw_puzzle_values(Game& g) {
  g.s.imp_question = static_cast<num>(g.rng.draw(imp_question_count));
  draw_dial(g);
}

// What the data files cannot say: the book starts out of play, the three
// surfaces and the box already hold their first objects, and the locked
// doors are locked.
void apply_initial_placements(GameState& s) {
  s.location(objects::book) = loc::out_of_play;

  for (const Holder& h : holders) {
    if (h.starts_holding != 0) {
      s.container_count[h.object] = 1;
      s.container_load[h.object] = s.obj(h.starts_holding, col::size);
    }
    if (h.capacity != 0) s.obj(h.object, col::capacity) = static_cast<num>(h.capacity);
  }
  for (const Door& d : doors) {
    if (d.locked_at_start) set_locked(s, d, true);
  }
}

// story.beg is first read at a restart or a death, when a bad one would
// end the game in progress: it is checked before the game begins.
void check_restart_file(Game& g) {
  const ReadReport report = check_state_file(g.dir / restart_file_name, g.s);
  if (report.result != ReadResult::loaded) {
    throw DataError(restart_file_name, "a new game cannot be restarted from it: " + report.detail);
  }
}

void show_title(Game& g) {
  g.out.print_line();
  g.out.print_line(game_title);
  g.out.print_line(credit_line);
  g.out.print_text(replies::release_opening);
  g.out.print_line(release_stamp);
  g.out.print_line();
}

}  // namespace

void prepare_new_game(Game& g) {
  GameState& s = g.s;
  s.moves = -1;
  s.description_mode = modes::brief;
  s.shifting_room = static_cast<num>(rooms::shifting_last);
  draw_puzzle_values(g);
  fill_fixed_tables(s.vocab);
  s.max_score = static_cast<num>(max_score_value);

  read_word_file_into(g.dir / word_file_name, s);
  g.details = read_detail_file(g.dir, s.vocab.room_count, s.vocab.object_count);
  g.records.open(g.dir);
  check_world_data(s, g.records);

  apply_initial_placements(s);
  // Nothing is carried yet, but the balance rooms weigh the player from the
  // first move.
  s.player_weight = static_cast<num>(s.carried_weight + player_own_weight);
  s.current_room = static_cast<num>(rooms::start);
  if (g.restart_file_made) check_restart_file(g);
}

void start_from_saved_game(Game& g, const std::filesystem::path& file) {
  g.out.text_colour();
  try {
    prepare_new_game(g);
  } catch (const DataError& e) {
    fatal_data_error(g, e);
  }
  const ReadReport report = read_state_file(file, g.s);
  if (report.result != ReadResult::loaded) {
    throw SavedGameRefused("cannot restore " + file.string() + ": " + report.detail);
  }
  resume_imp_mode(g.s);
  // No introduction cleared the screen: the title too starts below the
  // status line's row.
  g.out.print_line();
  show_title(g);
}

void start_up(Game& g) {
  g.out.text_colour();
  try {
    prepare_new_game(g);
    show_introduction(g);
  } catch (const DataError& e) {
    fatal_data_error(g, e);
  }
  show_title(g);
}

}  // namespace qv
