#include "game/program.h"

#include <filesystem>
#include <system_error>

#include "describe/room.h"
#include "game/startup.h"
#include "game/turn_loop.h"

namespace qv {

void end_program(Game&) {
  throw ProgramEnd{};
}

void fatal_error(Game& g, const std::string& diagnostic) {
  g.fatal_seen = true;
  g.out.print_line("Fatal internal error - hit [RETURN] to exit.");
  g.out.wait_for_return();
  throw ProgramEnd{1, diagnostic};
}

std::string data_error_diagnostic(const Game& g, const DataError& fault) {
  const std::filesystem::path file(fault.file());
  std::string detail = fault.what();
  const std::string prefix = fault.file() + ": ";
  if (detail.starts_with(prefix)) detail.erase(0, prefix.size());

  std::error_code ignored;
  std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : g.dir;
  const std::filesystem::path absolute = std::filesystem::absolute(dir, ignored);
  if (!absolute.empty()) dir = absolute.lexically_normal();
  if (dir.has_relative_path() && dir.filename().empty()) dir = dir.parent_path();  // "/a/b/"
  return "quorvane: " + file.filename().string() + " in " + dir.string() + ": " + detail;
}

void fatal_data_error(Game& g, const DataError& fault) {
  fatal_error(g, data_error_diagnostic(g, fault));
}

ProgramEnd run(Game& g) {
  try {
    try {
      start_up(g);
      describe_room(g);
      turn_loop(g);
    } catch (const DataError& fault) {
      // A record that cannot be read during play ends the game as a fault
      // at start-up does.
      fatal_data_error(g, fault);
    }
  } catch (ProgramEnd& end) {
    // The one place the program is wound up: files closed, screen cleared,
    // the console left white on black.
    g.records.close();
    g.out.text_colour();
    g.out.clear_screen();
    g.out.set_colour(colours::final_fg, colours::final_bg);
    return end;
  }
}

}  // namespace qv
