// The game headless: keys from standard input (or the record of a run in a
// --transcript file), the screen model instead of a terminal, and the
// transcript of everything shown on standard output.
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
#include "programs/run_record.h"
#include "turn/program.h"
#include "turn/startup.h"

namespace {

constexpr const char* program = "quorvane-replay";

constexpr std::string_view usage =
    "Usage: quorvane-replay [OPTION]... < KEYS\n"
    "  or:  quorvane-replay --from-transcript FILE [OPTION]...\n"
    "Play Quorvane headless: keys from standard input, the screen model instead\n"
    "of a terminal, and on standard output every row as it leaves the screen,\n"
    "a line \"==== screen ====\" and the final 25 rows.\n"
    "\n"
    "  --seed N           seed the random numbers (0 to 4294967295), so runs repeat\n"
    "  --attrs            add the colours of every final row\n"
    "  --world DIR        read the world from DIR\n"
    "  --saves DIR        keep saved games in DIR (made when missing, mode 0700)\n"
    "  --restore FILE     start from the saved game FILE instead of a new game\n"
    "  --from-transcript FILE\n"
    "                     play the last run in FILE, a transcript the game wrote\n"
    "                     with --transcript, again: its keys, its seed and (unless\n"
    "                     --world is given, or it is gone) its world\n"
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
    {"--seed", 0, true},    {"--attrs", 0, false},     {"--world", 0, true},
    {"--saves", 0, true},   {"--restore", 0, true},    {"--from-transcript", 0, true},
    {"--help", 'h', false}, {"--version", 'V', false},
};

struct Options {
  std::optional<std::uint32_t> seed;
  bool attrs = false;
  std::optional<std::filesystem::path> world;
  std::optional<std::filesystem::path> saves;
  std::filesystem::path restore;  // empty: a new game
  std::optional<std::filesystem::path> from_transcript;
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
  return option == "--seed"                                       ? "number"
         : option == "--restore" || option == "--from-transcript" ? "file"
                                                                  : "folder";
}

// Answers --help and --version, and exits with status 2 on anything it
// does not understand.
Options parse_options(int argc, char** argv) {
  Options options;
  for (const qv::Argument& a :
       qv::read_command_line(std::vector<std::string>(argv + 1, argv + argc), option_specs)) {
    // An empty seed is no number; an empty path names nothing.
    const bool names_path = a.name == "--world" || a.name == "--saves" || a.name == "--restore" ||
                            a.name == "--from-transcript";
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
    } else if (a.name == "--from-transcript") {
      options.from_transcript = a.value;
    }
  }
  // A transcript's run began a new game with a seed of its own.
  if (options.from_transcript && options.seed)
    refuse("--from-transcript gives the seed; drop --seed");
  if (options.from_transcript && !options.restore.empty()) {
    refuse("--from-transcript plays a new game; drop --restore");
  }
  return options;
}

// The text of a file, or nothing with errno set. Through stdio, not a
// stream: the streams' locale machinery would be the largest part of the
// wasm tool.
std::optional<std::string> whole_text(const std::filesystem::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) return std::nullopt;
  std::string text;
  char block[4096];
  std::size_t got = 0;
  while ((got = std::fread(block, 1, sizeof block, in)) > 0) text.append(block, got);
  const bool failed = std::ferror(in) != 0;
  const int error = errno;
  std::fclose(in);
  if (failed) {
    errno = error;
    return std::nullopt;
  }
  return text;
}

// The run a transcript gives to play again: the last one, which must have
// ended, so that its keys were recorded. Exits with status 2 otherwise.
qv::RecordedRun run_to_replay(const std::filesystem::path& file) {
  const std::optional<std::string> text = whole_text(file);
  if (!text) {
    report("cannot read the transcript '" + file.string() + "': " + std::strerror(errno));
    std::exit(2);
  }
  const std::vector<qv::RecordedRun> runs = qv::read_recorded_runs(*text);
  const std::string where = "'" + file.string() + "'";
  std::string why;
  if (runs.empty()) {
    why = where + " holds no run of the game (a transcript begins each with \"" +
          "==== Quorvane transcript ====\")";
  } else if (!runs.back().keys) {
    why = "the last run in " + where + " did not end, so its keys were not recorded";
  } else if (!runs.back().seed) {
    why = "the last run in " + where + " has no seed in its header";
  }
  if (!why.empty()) {
    report(why);
    std::exit(2);
  }
  return runs.back();
}

// A run that did not come through whole ends with a reason and status 1,
// unless it already failed for another.
void report_stream_faults(int read_error, int& status, std::string& diagnostic) {
  const bool out_failed = std::fflush(stdout) != 0 || std::ferror(stdout);
  const int out_error = errno;
  if (!diagnostic.empty() || status != 0) return;
  if (read_error != 0) {
    diagnostic = std::string("standard input could not be read: ") + std::strerror(read_error);
    status = 1;
  } else if (out_failed) {
    diagnostic = std::string("standard output could not be written: ") + std::strerror(out_error);
    status = 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  qv::set_fault_policy();
  Options options = parse_options(argc, argv);
  std::optional<qv::RecordedRun> recorded;
  if (options.from_transcript) {
    recorded = run_to_replay(*options.from_transcript);
    options.seed = recorded->seed;
    // The world it was played in, where it is still there.
    if (!options.world && !recorded->world.empty() && qv::holds_world(recorded->world)) {
      options.world = recorded->world;
    }
  }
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
  // Not in a std::optional, which clears its whole buffer even when empty;
  // unused, it reads nothing.
  qv::StreamKeyboard stream(0, stdout);
  std::optional<qv::ScriptedKeyboard> scripted;
  qv::Keyboard& keyboard =
      recorded ? static_cast<qv::Keyboard&>(scripted.emplace(*recorded->keys)) : stream;
  qv::Game g(screen, keyboard, options.seed.value_or(qv::clock_seed()), folders.world,
             folders.saves);

  // The rows still batched, the final screen and why the run did not come
  // through whole, if it did not; gives the exit status.
  const auto finish = [&](int status, std::string diagnostic) {
    if (g.fatal_seen && status == 0) status = 1;
    transcript.flush();
    const std::string final_screen = transcript.format(screen, options.attrs);
    std::fwrite(final_screen.data(), 1, final_screen.size(), stdout);
    report_stream_faults(recorded ? 0 : stream.read_error(), status, diagnostic);
    if (!diagnostic.empty()) report(diagnostic);
    return status;
  };
  // The keys ran out while the game waited for one: the run ends there.
  // Nothing is half done at a key wait (a signal ends the game there too),
  // so nothing but the output needs winding down.
  const auto keys_end = [&] { std::exit(finish(0, {})); };
  stream.when_keys_end(keys_end);
  if (scripted) scripted->when_keys_end(keys_end);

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
  } catch (const std::exception& e) {
    diagnostic = std::string("internal error: ") + e.what();
    status = 3;
  }
  return finish(status, diagnostic);
}
