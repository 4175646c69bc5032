// One game: its state and the collaborators every handler works through.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "console/keyboard.h"
#include "console/line_history.h"
#include "console/output.h"
#include "console/screen.h"
#include "console/screen_renderer.h"
#include "core/random.h"
#include "core/undo_history.h"
#include "data/record_files.h"
#include "state/details.h"
#include "state/game_state.h"

namespace qv {

// Where the turn loop goes when a handler ends.
enum class Next {
  top,    // the start of a pass: a new move, the next command
  parse,  // recognise command_text again at once, without a new move
  death,  // run the death sequence
};

// Thrown to end the program; caught once, at the program's entry point,
// which restores the console. A non-empty diagnostic is written to standard
// error after the terminal has been restored.
struct ProgramEnd {
  int status = 0;
  std::string diagnostic;
};

class Game {
 public:
  // Saved games go to saves_dir; without one, beside the world.
  Game(Screen& screen, Keyboard& keyboard, std::uint32_t seed, std::filesystem::path data_dir = ".",
       std::filesystem::path saves = {})
      : screen(screen),
        keyboard(keyboard),
        screen_view(screen),
        out(keyboard),
        rng(seed),
        dir(std::move(data_dir)),
        saves_dir(saves.empty() ? dir : std::move(saves)) {
    out.add_listener(screen_view);
  }

  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState s;
  WorldDetails details;  // the world's scenery, descriptions and readings
  Screen& screen;
  Keyboard& keyboard;
  ScreenRenderer screen_view;  // the screen model, drawn from out's events
  Output out;
  Random rng;
  RecordFiles records;
  std::filesystem::path dir;        // where the data and restart files live
  std::filesystem::path saves_dir;  // where saved games are kept and listed
  LineHistory lines_typed;          // the ">" prompt's lines, for Up and Down
  UndoHistory undo;
  bool fatal_seen = false;  // the fatal error path has run
  // When this game began: temporary files in the saves folder older than
  // this were left by a program that was killed, and go.
  std::filesystem::file_time_type started = std::filesystem::file_time_type::clock::now();
  // Start-up checks the restart file, except in the one run that makes it.
  bool restart_file_made = true;
};

}  // namespace qv
