// The one-word commands that act on the game rather than on the world.
#include "lifecycle/meta_commands.h"

#include "core/credits.h"
#include "core/reply.h"
#include "core/texts.h"
#include "describe/object_list.h"
#include "describe/room.h"
#include "lifecycle/death.h"
#include "lifecycle/save_restore.h"
#include "lifecycle/saved_games.h"
#include "rules/falls.h"
#include "state/catalogue.h"

namespace qv {
namespace {

// Repeats the line typed before this one, from the recognition step.
Next again(GameState& s) {
  // Next::parse goes straight to recognition without a new line being read, so both the line and
  // the command text must already hold the repeated one.
  s.current_line = s.previous_line;
  s.command_text = s.previous_line;
  return Next::parse;
}

// A restored game shows its room afresh, as on a first arrival.
void restore(Game& g) {
  // When nothing was restored, the current room keeps its visited mark and is not shown again.
  if (!restore_game(g)) return;
  // Unmarking the room brings its full description back in brief mode. Superbrief still gives only
  // the name, because describe_room runs here with its default reason, arrival; the restore after
  // a death passes ShowReason::restored instead.
  g.s.room_visited[g.s.current_room] = false;
  describe_room(g);
}

Next jump(Game& g) {
  if (!g.s.room_is_high) {
    g.out.print_line(replies::jump_again);
    return Next::top;
  }
  // player_dead stays unset here: the returned Next::death alone tells the caller that the jump
  // was fatal.
  show_text_if_any(g, fall_text(g.s.current_room));
  g.out.print_line(replies::jump_suicide);
  return Next::death;
}

void set_mode(Game& g, int mode, std::string_view reply) {
  g.s.description_mode = static_cast<num>(mode);
  g.out.print_line(reply);
}

void author(Game& g) {
  for (std::string_view line : author_lines) g.out.print_line(line);
}

void version(Game& g) {
  tell(g, replies::release_number, release_stamp);
}

}  // namespace

// Cases that break have finished their work and come to Next::top; those that return let the
// helper choose where the turn goes on.
Next run_meta_command(Game& g, int n) {
  switch (n) {
    case meta::again:
      return again(g.s);
    case meta::inventory:
      inventory(g);
      break;
    case meta::look:
      // Calls show_room rather than describe_room, so looking runs no arrival events and does not
      // move the player on among the shifting rooms.
      show_room(g, ShowReason::look);
      break;
    case meta::wait:
      g.out.print_line(replies::time_passes);
      break;
    case meta::score:
      score_report(g);
      break;
    case meta::save:
      save_game(g);
      break;
    case meta::restore:
      restore(g);
      break;
    case meta::quit:
      // Comes back only when the answer is not "yes" or "y"; otherwise end_program throws through
      // here.
      return confirm_quit(g);
    case meta::help:
      g.out.print_line(replies::stuck_hint);
      break;
    case meta::sleep:
      g.out.print_line(replies::slept);
      break;
    case meta::swear:
      g.out.print_line(replies::swearing);
      break;
    case meta::jump:
      return jump(g);
    case meta::restart:
      return confirm_restart(g);
    case meta::color:
      break;
    case meta::verbose:
      set_mode(g, modes::verbose, replies::verbose_mode);
      break;
    case meta::brief:
      set_mode(g, modes::brief, replies::brief_mode);
      break;
    case meta::superbrief:
      set_mode(g, modes::superbrief, replies::superbrief_mode);
      break;
    case meta::author:
      author(g);
      break;
    case meta::version:
      version(g);
      break;
    case meta::games:
      list_saved_games(g);
      break;
    case meta::del:
      g.out.print_line(replies::not_implemented);
      g.out.print_line();
      break;
    default:
      break;
  }
  return Next::top;
}

}  // namespace qv
