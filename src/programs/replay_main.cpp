// The game headless: keys from standard input, the screen model instead of
// a terminal, and the transcript of everything shown on standard output.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/transcript.h"
#include "core/game.h"
#include "data/fault_policy.h"
#include "programs/command_line.h"
#include "programs/game_folders.h"
#include "programs/game_options.h"
#include "programs/program_info.h"
#include "turn/program.h"
#include "turn/startup.h"

namespace {

constexpr const char* program = "quorvane-replay";

constexpr std::string_view usage =
    "Usage: quorvane-replay [OPTION]... < KEYS\n"
    "Play Quorvane headless: keys from standard input, the screen model instead\n"
    "of a terminal, and on standard output every row as it leaves the screen,\n"
    "a line \"==== screen ====\" and the final 25 rows.\n"
    "\n"
    "  --seed N           seed the random numbers (0 to 4294967295), so runs repeat\n"
    "  --attrs            add the colours of every final row\n"
    "  --world DIR        read the world from DIR\n"
    "  --saves DIR        keep saved games in DIR (made when missing, mode 0700)\n"
    "  --restore FILE     start from the saved game FILE instead of a new game\n"
    "  -h, --help         show this help and exit\n"
    "  -V, --version      show the version and exit\n"
    "  --                 end the options\n"
    "\n"
    "In KEYS, LF or CR is Return, BS or DEL is Backspace and NUL with the byte\n"
    "after it is a function or cursor key. Without --world the world and the\n"
    "saved games are found as the game finds them: those of the current\n"
    "directory, else the installed world with saved games in\n"
    "$XDG_DATA_HOME/quorvane (by default ~/.local/share/quorvane).\n"
    "\n";

constexpr qv::OptionSpec option_specs[] = {
    {"--seed", 0, true},    {"--attrs", 0, false},  {"--world", 0, true},      {"--saves", 0, true},
    {"--restore", 0, true}, {"--help", 'h', false}, {"--version", 'V', false},
};

struct Options {
  std::optional<std::uint32_t> seed;
  bool attrs = false;
  std::optional<std::filesystem::path> world;
  std::optional<std::filesystem::path> saves;
  std::filesystem::path restore;  // empty: a new game
};

void report(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program, message.c_str());
}

[[noreturn]] void refuse(const std::string& why) {
  std::fprintf(stderr, "%s: %s\n%s", program, why.c_str(), std::string(usage).c_str());
  std::exit(2);
}

// What an option's value names, for the refusal of a missing one.
const char* value_kind(const std::string& option) {
  return option == "--seed" ? "number" : option == "--restore" ? "file" : "folder";
}

// Answers --help and --version, and exits with status 2 on anything it
// does not understand.
Options parse_options(int argc, char** argv) {
  Options options;
  for (const qv::Argument& a :
       qv::read_command_line(std::vector<std::string>(argv + 1, argv + argc), option_specs)) {
    // An empty seed is no number; an empty path names nothing.
    const bool names_path = a.name == "--world" || a.name == "--saves" || a.name == "--restore";
    if (a.kind == qv::Argument::Kind::missing_value ||
        (a.kind == qv::Argument::Kind::option && names_path && a.value.empty())) {
      refuse(std::string("missing ") + value_kind(a.name) + " after '" + a.name + "'");
    }
    if (a.kind == qv::Argument::Kind::operand) refuse("unexpected argument '" + a.value + "'");
    if (a.refused()) refuse(qv::refusal_text(a));
    if (a.name == "--help") {
      std::fputs((std::string(usage) + std::string(qv::bug_report_line)).c_str(), stdout);
      std::exit(0);
    }
    if (a.name == "--version") {
      std::fputs(qv::version_text(program).c_str(), stdout);
      std::exit(0);
    }
    if (a.name == "--attrs") {
      options.attrs = true;
    } else if (a.name == "--seed") {
      options.seed = qv::parse_seed(a.value);
      if (!options.seed) refuse(std::string(qv::bad_seed));
    } else if (a.name == "--world") {
      options.world = a.value;
    } else if (a.name == "--saves") {
      options.saves = a.value;
    } else if (a.name == "--restore") {
      options.restore = a.value;
    }
  }
  return options;
}

// A run that did not come through whole ends with a reason and status 1,
// unless it already failed for another.
void report_stream_faults(const qv::StreamKeyboard& keyboard, int& status,
                          std::string& diagnostic) {
  const bool out_failed = std::fflush(stdout) != 0 || std::ferror(stdout);
  const int out_error = errno;
  if (!diagnostic.empty() || status != 0) return;
  if (keyboard.read_error() != 0) {
    diagnostic =
        std::string("standard input could not be read: ") + std::strerror(keyboard.read_error());
    status = 1;
  } else if (out_failed) {
    diagnostic = std::string("standard output could not be written: ") + std::strerror(out_error);
    status = 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  qv::set_fault_policy();
  const Options options = parse_options(argc, argv);
  qv::GameFolders folders;
  try {
    folders = qv::choose_game_folders(options.world, options.saves, true);
  } catch (const qv::FolderError& e) {
    report(e.what());
    return 2;
  }

  // The keys are read as the game asks for them and the rows written as
  // they leave the screen, so a run of any length stays small.
  static char out_buffer[64 * 1024];
  std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
  qv::Screen screen;
  qv::Transcript transcript;
  transcript.stream_to(stdout);
  transcript.attach(screen);
  qv::StreamKeyboard keyboard(0, stdout);
  qv::Game g(screen, keyboard, options.seed.value_or(qv::clock_seed()), folders.world,
             folders.saves);

  int status = 0;
  std::string diagnostic;
  try {
    const qv::ProgramEnd end = qv::run(g, options.restore);
    status = end.status != 0 ? 1 : 0;
    diagnostic = end.diagnostic;
  } catch (const qv::SavedGameRefused& e) {
    // Nothing was played: no transcript, only the reason.
    report(e.what());
    return 2;
  } catch (const qv::InputExhausted&) {
    // The keys ran out while the game waited for one: the run ends here.
  } catch (const std::exception& e) {
    diagnostic = std::string("internal error: ") + e.what();
    status = 3;
  }
  if (g.fatal_seen && status == 0) status = 1;

  transcript.flush();
  const std::string final_screen = transcript.format(screen, options.attrs);
  std::fwrite(final_screen.data(), 1, final_screen.size(), stdout);
  report_stream_faults(keyboard, status, diagnostic);
  if (!diagnostic.empty()) report(diagnostic);
  return status;
}
