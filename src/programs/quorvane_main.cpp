// The game: in a real terminal, or with --plain as plain lines on standard
// output with commands from standard input. With no options it plays with
// the data files of the current directory.
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "console/plain_keyboard.h"
#include "console/plain_lines.h"
#include "console/recording_keyboard.h"
#include "console/screen.h"
#include "console/terminal_keyboard.h"
#include "console/terminal_presenter.h"
#include "console/terminal_scrollback.h"
#include "console/terminal_signals.h"
#include "core/game.h"
#include "data/fault_policy.h"
#include "programs/game_folders.h"
#include "programs/game_options.h"
#include "programs/program_info.h"
#include "programs/run_record.h"
#include "turn/program.h"

namespace {

void report(const std::string& message) {
  const std::string prefix = "quorvane: ";
  const std::string line = message.starts_with(prefix) ? message : prefix + message;
  std::fprintf(stderr, "%s\n", line.c_str());
}

// Whether a file has something in it whose last line is not ended.
bool ends_mid_line(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
}

// The optional transcript file: the plain lines of everything shown and
// typed, added to the end of the file, each run between its header and
// the record of its keys.
class TranscriptFile {
 public:
  explicit TranscriptFile(const std::filesystem::path& file)
      : file_(file),
        mid_line_(ends_mid_line(file)),
        out_(file, std::ios::app),
        lines_(out_, {false, true, false}) {
    if (!out_) {
      throw qv::FolderError("cannot write the transcript '" + file.string() +
                            "': " + std::strerror(errno));
    }
    lines_.on_write_failure([this] { failed_ = true; });
  }
  qv::PlainLines& lines() { return lines_; }
  bool failed() const { return failed_; }
  std::string warning() const {
    return "the transcript '" + file_.string() + "' could not be written; it stops here";
  }
  // A run begins on a line of its own, with its header.
  void begin_run(const qv::RunHeader& header) {
    if (mid_line_) out_ << '\n';
    out_ << qv::run_header_text(header) << std::flush;
  }
  // It ends with the game's last lines and the keys it took.
  void end_run(std::string_view keys) {
    lines_.finish();
    out_ << qv::run_keys_text(keys) << std::flush;
  }

 private:
  std::filesystem::path file_;
  bool mid_line_;
  std::ofstream out_;
  qv::PlainLines lines_;
  bool failed_ = false;
};

// The transcript's record of one run: the header before the game says a
// word, and at the end, however the run ends, every key the game took.
class RunRecord {
 public:
  RunRecord(TranscriptFile* transcript, qv::Keyboard& keys, const qv::GameFolders& folders,
            std::uint32_t seed)
      : transcript_(transcript), keys_(keys), recording_(keys) {
    if (!transcript_) return;
    std::error_code ec;
    const std::filesystem::path world = std::filesystem::absolute(folders.world, ec);
    transcript_->begin_run({qv::program_version("quorvane"), qv::utc_date_now(), seed,
                            (ec ? folders.world : world).lexically_normal()});
  }
  ~RunRecord() {
    if (transcript_) transcript_->end_run(recording_.keys());
  }
  RunRecord(const RunRecord&) = delete;
  RunRecord& operator=(const RunRecord&) = delete;
  // What the game reads its keys from: recorded where there is a transcript.
  qv::Keyboard& keyboard() { return transcript_ ? recording_ : keys_; }

 private:
  TranscriptFile* transcript_;
  qv::Keyboard& keys_;
  qv::RecordingKeyboard recording_;
};

// Plays one game. The terminal is given back before this returns or throws.
qv::ProgramEnd play_in_terminal(const qv::GameFolders& folders, std::uint32_t seed,
                                TranscriptFile* transcript) {
  qv::InterruptSignals signals;  // first, so ncurses leaves these signals to us
  qv::TerminalPresenter terminal;
  qv::Screen screen;
  qv::Scrollback said;
  qv::TerminalKeyboard keyboard(screen, terminal, signals, said);
  RunRecord record(transcript, keyboard, folders, seed);
  qv::Game g(screen, record.keyboard(), seed, folders.world, folders.saves);
  g.out.add_listener(said);
  if (transcript) g.out.add_listener(transcript->lines());
  qv::ProgramEnd end = qv::run(g);
  terminal.restore();
  return end;
}

// Plays one game as plain lines. Typed lines are repeated only where no
// terminal shows them already.
qv::ProgramEnd play_plain(const qv::GameFolders& folders, std::uint32_t seed,
                          TranscriptFile* transcript) {
  const bool terminal_echoes = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
  qv::PlainLines lines(std::cout, {true, !terminal_echoes, true});
  bool stdout_failed = false;
  lines.on_write_failure([&] { stdout_failed = true; });
  std::vector<qv::PlainLines*> more;
  if (transcript) {
    more.push_back(&transcript->lines());
    transcript->lines().on_write_failure([transcript] { report(transcript->warning()); });
  }
  qv::PlainKeyboard keyboard(std::cin, lines, more);
  // The game draws its screen model too, which nothing here shows.
  qv::Screen screen;
  std::optional<RunRecord> record(std::in_place, transcript, keyboard, folders, seed);
  qv::Game g(screen, record->keyboard(), seed, folders.world, folders.saves);
  g.out.add_listener(lines);
  if (transcript) g.out.add_listener(transcript->lines());
  qv::ProgramEnd end = qv::run(g);
  lines.finish();
  record.reset();
  if (stdout_failed && end.diagnostic.empty()) {
    end = {1, "standard output could not be written"};
  } else if (std::ferror(stdin) && end.status == 0 && end.diagnostic.empty()) {
    end = {1, "standard input could not be read"};
  }
  return end;
}

int play(const qv::GameOptions& options) {
  const qv::GameFolders folders = qv::choose_game_folders(options.world, options.saves, true);
  std::optional<TranscriptFile> transcript;
  if (options.transcript) {
    qv::check_transcript_file(*options.transcript);
    transcript.emplace(*options.transcript);
  }
  TranscriptFile* file = transcript ? &*transcript : nullptr;

  const std::uint32_t seed = options.seed.value_or(qv::clock_seed());
  const qv::ProgramEnd end =
      options.plain ? play_plain(folders, seed, file) : play_in_terminal(folders, seed, file);
  // In the terminal the warning waits until the terminal is given back.
  if (file && file->failed() && !options.plain) report(file->warning());
  if (!end.diagnostic.empty()) report(end.diagnostic);
  return end.status;
}

}  // namespace

int main(int argc, char** argv) {
  qv::set_fault_policy();
  const qv::GameOptionsResult parsed =
      qv::parse_game_options(std::vector<std::string>(argv + 1, argv + argc));
  if (parsed.exit_status) {
    std::fputs(parsed.message.c_str(), *parsed.exit_status == 0 ? stdout : stderr);
    return *parsed.exit_status;
  }
  try {
    return play(parsed.options);
  } catch (const qv::TerminalUnavailable& e) {
    report(e.what());
  } catch (const qv::FolderError& e) {
    report(e.what());
  } catch (const std::exception& e) {
    report(std::string("internal error: ") + e.what());
  } catch (...) {
    report("internal error");
  }
  return 1;
}
