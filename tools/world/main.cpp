// quorvane-world: checks the world source, compiles it into the game's data
// files, and draws its map.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fault_policy.h"
#include "programs/command_line.h"
#include "programs/program_info.h"
#include "world/compiler.h"
#include "world/reply_coverage.h"

namespace {

// Goes to standard output when asked for, and to standard error after a usage error.
constexpr std::string_view usage =
    "Usage: quorvane-world build [--strict] <world dir> <out dir>\n"
    "       quorvane-world check [--strict] <world dir>\n"
    "       quorvane-world map <world dir>\n"
    "       quorvane-world stats <world dir>\n"
    "       quorvane-world report <world dir>\n"
    "       quorvane-world coverage [--except-text=N]... <world dir> <transcript>...\n"
    "       quorvane-world coverage --replies [--except-reply=NAME]... <transcript>...\n"
    "Check the world source (YAML), compile it into the game's data files,\n"
    "and describe it.\n"
    "\n"
    "  build  checks the world, then writes Word.Fil, ROOM.DAT, Text.Dat,\n"
    "         Detail.Fil (when it has scenery, descriptions or readings) and\n"
    "         story.beg into <out dir> (created if missing)\n"
    "  check  checks the world without writing anything\n"
    "  --strict  warnings fail too (and a build writes nothing)\n"
    "  map    prints the room graph as Graphviz DOT\n"
    "  stats  prints the numbers used and the next free ones, the words, the\n"
    "         points and the longest line\n"
    "  report lists, for each room, the nouns of its prose that no noun word\n"
    "         covers\n"
    "  coverage lists the lines of prose that none of the transcripts shows,\n"
    "         and fails when there is one; --except-text=N spares text N,\n"
    "         which no play can show (and fails once a transcript shows it);\n"
    "         with --replies, the engine's own replies that none shows instead,\n"
    "         --except-reply=NAME sparing one no headless play can show\n"
    "  -h, --help     show this help and exit (as does the command help)\n"
    "  -V, --version  show the version and exit\n"
    "  --             end the options\n"
    "\n";

// The last field is true for the two options that carry a value, as in --except-text=N.
constexpr qv::OptionSpec option_specs[] = {
    {"--strict", 0, false},      {"--replies", 0, false}, {"--except-text", 0, true},
    {"--except-reply", 0, true}, {"--help", 'h', false},  {"--version", 'V', false},
};

// Status 2 sets a wrong command line apart from status 1, which the commands return when a world
// has errors.
int usage_error(const std::string& why) {
  std::cerr << "quorvane-world: " << why << "\n" << usage;
  return 2;
}

// The options each command takes, past --help and --version.
bool goes_with(const std::string& option, const std::string& command) {
  // Whatever is not --strict is taken to belong to coverage, so a new option for another command
  // needs its own line here. --help and --version never get this far, as run_command() returns on
  // them first.
  if (option == "--strict") return command == "build" || command == "check";
  return command == "coverage";
}

// A text's number: up to five digits.
std::optional<int> text_number(const std::string& n) {
  // Digits alone rule out signs and spaces, and the limit of five keeps the value at 99999 or
  // less, so stoi() can neither fail nor overflow.
  if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos || n.size() > 5) {
    return std::nullopt;
  }
  return std::stoi(n);
}

int run_command(const std::vector<std::string>& args) {
  const std::vector<qv::Argument> read = qv::read_command_line(args, option_specs);
  // A pass of its own, before the command is looked at, so --help and --version work without a
  // command or beside an option that does not fit it. Arguments are taken in order: whichever
  // comes first, a refused one or --help, decides the outcome.
  for (const qv::Argument& a : read) {
    if (a.refused()) return usage_error(qv::refusal_text(a));
    if (a.name == "--help") {
      std::cout << usage << qv::bug_report_line;
      return 0;
    }
    if (a.name == "--version") {
      std::cout << qv::version_text("quorvane-world");
      return 0;
    }
  }
  std::vector<std::string> paths;
  for (const qv::Argument& a : read) {
    if (a.kind == qv::Argument::Kind::operand) paths.push_back(a.value);
  }
  if (paths.empty()) return usage_error("no command given");
  const std::string command = paths.front();
  // From here on paths holds only what follows the command, and the size checks below count on
  // that.
  paths.erase(paths.begin());
  // Handled before the options are matched to the command, so "help --strict" shows the help
  // instead of refusing the option.
  if (command == "help") {
    std::cout << usage << qv::bug_report_line;
    return 0;
  }

  bool strict = false;
  bool replies = false;
  std::vector<int> excepted_texts;
  std::vector<std::string> excepted_replies;
  for (const qv::Argument& a : read) {
    if (a.kind != qv::Argument::Kind::option) continue;
    // Runs before the command name itself is checked, so an unknown command given with an option
    // is reported as a mismatch with that option.
    if (!goes_with(a.name, command)) {
      return usage_error("option '" + a.name + "' does not go with " + command);
    }
    if (a.name == "--strict") {
      strict = true;
    } else if (a.name == "--replies") {
      replies = true;
    } else if (a.name == "--except-text") {
      const std::optional<int> n = text_number(a.value);
      if (!n) return usage_error("'--except-text=" + a.value + "' needs a text number");
      excepted_texts.push_back(*n);
    } else if (a.name == "--except-reply") {
      excepted_replies.push_back(a.value);
    }
  }
  if (command == "build") {
    if (paths.size() != 2) return usage_error("build needs a world folder and an output folder");
    return qv::world::run_build(paths[0], paths[1], std::cerr, strict);
  }
  if (command == "check") {
    if (paths.size() != 1) return usage_error("check needs one world folder");
    return qv::world::run_check(paths[0], strict, std::cerr);
  }
  if (command == "map") {
    if (paths.size() != 1) return usage_error("map needs one world folder");
    return qv::world::run_map(paths[0], std::cout, std::cerr);
  }
  if (command == "stats") {
    if (paths.size() != 1) return usage_error("stats needs one world folder");
    return qv::world::run_stats(paths[0], std::cout, std::cerr);
  }
  if (command == "report") {
    if (paths.size() != 1) return usage_error("report needs one world folder");
    return qv::world::run_report(paths[0], std::cout, std::cerr);
  }
  // With --replies there is no world folder: every path is a transcript. This branch must stand
  // before the plain coverage branch, which would take the first path for a world.
  if (command == "coverage" && replies) {
    if (!excepted_texts.empty()) return usage_error("--replies reads no world's texts");
    if (paths.empty()) return usage_error("coverage --replies needs transcripts");
    return qv::world::report_reply_coverage({paths.begin(), paths.end()}, excepted_replies,
                                            std::cout);
  }
  // The --replies case has already returned, so any excepted reply still here was given without
  // it.
  if (!excepted_replies.empty()) return usage_error("--except-reply needs --replies");
  if (command == "coverage") {
    // The first path is the world folder and the rest are transcripts, so at least two are needed.
    if (paths.size() < 2) return usage_error("coverage needs a world folder and transcripts");
    return qv::world::run_coverage(paths[0], {paths.begin() + 1, paths.end()}, excepted_texts,
                                   std::cout, std::cerr);
  }
  return usage_error("unknown command '" + command + "'");
}

// A report that never reached its reader is a failure, whatever it said.
int checked_output(int status) {
  // Output is buffered, so a full disk or a closed pipe may not show until the flush. A failure
  // then replaces the command's own status with 1, even if that was 0.
  std::cout.flush();
  if (std::cout) return status;
  std::cerr << "quorvane-world: standard output could not be written: " << std::strerror(errno)
            << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Set before any argument is read, so that it covers the whole run.
  qv::set_fault_policy();
  // The command finishes before checked_output() is entered, so the flush there covers everything
  // it printed. argv + 1 leaves out the program's name.
  return checked_output(run_command(std::vector<std::string>(argv + 1, argv + argc)));
}
