// The game headless: keys from standard input, the screen model instead of
// a terminal, and the transcript of everything shown on standard output.
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/transcript.h"
#include "core/game.h"
#include "programs/game_folders.h"
#include "programs/game_options.h"
#include "turn/program.h"
#include "turn/startup.h"

namespace {

constexpr const char* usage =
    "usage: quorvane-replay [--seed N] [--attrs] [--world DIR] [--saves DIR] [--restore FILE]\n"
    "                       < keys\n"
    "  Plays the game in the current directory with the keys read from\n"
    "  standard input and prints the transcript of the screen.\n"
    "  --seed N     seeds the random numbers (0 to 4294967295), so runs repeat\n"
    "  --attrs      adds the colours of every final row\n"
    "  --world DIR  reads the world from DIR instead\n"
    "  --saves DIR  keeps saved games in DIR (made when missing, mode 0700)\n"
    "  --restore FILE  starts from the saved game FILE instead of a new game\n";

struct Options {
  std::optional<std::uint32_t> seed;
  bool attrs = false;
  std::optional<std::filesystem::path> world;
  std::optional<std::filesystem::path> saves;
  std::filesystem::path restore;  // empty: a new game
};

// Exits with status 2 on anything it does not understand.
Options parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--attrs") {
      options.attrs = true;
    } else if (arg == "--seed" && i + 1 < argc) {
      options.seed = qv::parse_seed(argv[++i]);
      if (!options.seed) {
        std::fprintf(
            stderr, "quorvane-replay: --seed needs a whole number from 0 to 4294967295\n%s", usage);
        std::exit(2);
      }
    } else if ((arg == "--world" || arg == "--saves") && i + 1 < argc && argv[i + 1][0] != '\0') {
      (arg == "--world" ? options.world : options.saves) = argv[++i];
    } else if (arg == "--restore" && i + 1 < argc && argv[i + 1][0] != '\0') {
      options.restore = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(usage, stdout);
      std::exit(0);
    } else {
      const char* what = arg == "--seed"                        ? "missing number after"
                         : arg == "--world" || arg == "--saves" ? "missing folder after"
                         : arg == "--restore"                   ? "missing file after"
                                                                : "unknown option";
      std::fprintf(stderr, "quorvane-replay: %s '%s'\n%s", what, argv[i], usage);
      std::exit(2);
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
    diagnostic = std::string("quorvane-replay: standard input could not be read: ") +
                 std::strerror(keyboard.read_error());
    status = 1;
  } else if (out_failed) {
    diagnostic = std::string("quorvane-replay: standard output could not be written: ") +
                 std::strerror(out_error);
    status = 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write fails and is reported, rather than
  // ending the run without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  const Options options = parse_options(argc, argv);
  qv::GameFolders folders;
  try {
    folders = qv::choose_game_folders(options.world, options.saves, false);
  } catch (const qv::FolderError& e) {
    std::fprintf(stderr, "quorvane-replay: %s\n", e.what());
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
  qv::StreamKeyboard keyboard(0);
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
    std::fprintf(stderr, "quorvane-replay: %s\n", e.what());
    return 2;
  } catch (const qv::InputExhausted&) {
    // The keys ran out while the game waited for one: the run ends here.
  } catch (const std::exception& e) {
    diagnostic = std::string("quorvane-replay: internal error: ") + e.what();
    status = 3;
  }
  if (g.fatal_seen && status == 0) status = 1;

  const std::string final_screen = transcript.format(screen, options.attrs);
  std::fwrite(final_screen.data(), 1, final_screen.size(), stdout);
  report_stream_faults(keyboard, status, diagnostic);
  if (!diagnostic.empty()) std::fprintf(stderr, "%s\n", diagnostic.c_str());
  return status;
}
