// quorvane-world: checks the world source, compiles it into the game's data
// files, and draws its map.
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "world/compiler.h"
#include "world/reply_coverage.h"

namespace {

constexpr const char* usage =
    "usage: quorvane-world build [--strict] <world dir> <out dir>\n"
    "       quorvane-world check [--strict] <world dir>\n"
    "       quorvane-world map <world dir>\n"
    "       quorvane-world stats <world dir>\n"
    "       quorvane-world report <world dir>\n"
    "       quorvane-world coverage [--except-text=N]... <world dir> <transcript>...\n"
    "       quorvane-world coverage --replies [--except-reply=NAME]... <transcript>...\n"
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
    "         --except-reply=NAME sparing one no headless play can show\n";

constexpr const char* except_text = "--except-text=";
constexpr const char* except_reply = "--except-reply=";

int usage_error(const std::string& why) {
  std::cerr << "quorvane-world: " << why << "\n" << usage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write fails and is reported, rather than
  // ending the compiler half-way through.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return usage_error("no command given");
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << usage;
    return 0;
  }

  bool strict = false;
  bool replies = false;
  std::vector<int> excepted_texts;
  std::vector<std::string> excepted_replies;
  std::vector<std::string> paths;
  for (const std::string& a : args) {
    if (a == "--strict" && (command == "check" || command == "build")) {
      strict = true;
    } else if (command == "coverage" && a.starts_with(except_text)) {
      const std::string n = a.substr(std::string(except_text).size());
      if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos || n.size() > 5)
        return usage_error("'" + a + "' needs a text number");
      excepted_texts.push_back(std::stoi(n));
    } else if (command == "coverage" && a == "--replies") {
      replies = true;
    } else if (command == "coverage" && a.starts_with(except_reply)) {
      excepted_replies.push_back(a.substr(std::string(except_reply).size()));
    } else if (a.starts_with("--")) {
      return usage_error("unknown option '" + a + "'");
    } else {
      paths.push_back(a);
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
  if (command == "coverage" && replies) {
    if (!excepted_texts.empty()) return usage_error("--replies reads no world's texts");
    if (paths.empty()) return usage_error("coverage --replies needs transcripts");
    return qv::world::report_reply_coverage({paths.begin(), paths.end()}, excepted_replies,
                                            std::cout);
  }
  if (!excepted_replies.empty()) return usage_error("--except-reply needs --replies");
  if (command == "coverage") {
    if (paths.size() < 2) return usage_error("coverage needs a world folder and transcripts");
    return qv::world::run_coverage(paths[0], {paths.begin() + 1, paths.end()}, excepted_texts,
                                   std::cout, std::cerr);
  }
  return usage_error("unknown command '" + command + "'");
}
