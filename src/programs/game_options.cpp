/*
 * Decides from the arguments whether to play or to print a message and exit; a set exit_status
 * marks the second. The parser walks the arguments in order and returns at the first refusal, help
 * or version, so what was gathered before is dropped. Option names stand both in the table and in
 * the parser's comparisons, so a new option needs both.
 */
#include "programs/game_options.h"

#include <charconv>
#include <chrono>
#include <string_view>

#include "programs/command_line.h"
#include "programs/program_info.h"

namespace qv {

namespace {

constexpr std::string_view usage =
    "Usage: quorvane [OPTION]...\n"
    "Play Quorvane, a text adventure, in a colour terminal of 80 x 24 or more.\n"
    "\n"
    "  --world DIR        read the world (Word.Fil, ROOM.DAT, Text.Dat, Detail.Fil\n"
    "                     and story.beg) from DIR\n"
    "  --saves DIR        keep saved games in DIR (made when missing, mode 0700)\n"
    "  --transcript FILE  add the game to FILE: a header (version, date, seed,\n"
    "                     world), everything shown and typed as plain lines, and\n"
    "                     the keys, which quorvane-replay --from-transcript FILE\n"
    "                     plays again\n"
    "  --plain            plain lines on standard output, commands from standard\n"
    "                     input: for screen readers, pipes and scripts\n"
    "  --seed N           seed the random numbers with N (0 to 4294967295), so a\n"
    "                     game can be played again exactly\n"
    "  -h, --help         show this help and exit\n"
    "  -V, --version      show the version and exit\n"
    "  --                 end the options\n"
    "\n"
    "Without --world the world and the saved games are those of the current\n"
    "directory. Where it holds no world, an installed game plays the installed\n"
    "one and keeps saved games in $XDG_DATA_HOME/quorvane (by default\n"
    "~/.local/share/quorvane).\n"
    "\n"
    "A --transcript of a game that went wrong lets it be played again.\n";

constexpr std::string_view hint = "Try 'quorvane --help' for more information.\n";

constexpr OptionSpec game_option_specs[] = {
    {"--world", 0, true},  {"--saves", 0, true},   {"--transcript", 0, true}, {"--seed", 0, true},
    {"--plain", 0, false}, {"--help", 'h', false}, {"--version", 'V', false},
};

GameOptionsResult refusal(const std::string& what) {
  return {{}, 2, "quorvane: " + what + "\n" + std::string(hint)};
}

}  // namespace

std::string game_help() {
  return std::string(usage) + std::string(bug_report_line);
}

std::optional<std::uint32_t> parse_seed(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Without the end test "12x" would pass as 12. The error covers an empty text, "-1" and
  // 4294967296, which is one too large for 32 bits; a leading blank or '+' is refused as well.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::uint32_t clock_seed() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  // Folds the upper half of the count into the lower before cutting to 32 bits, so both halves
  // affect the seed: ticks of 0x500000003 give 5 ^ 3 = 6.
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

GameOptionsResult parse_game_options(const std::vector<std::string>& args) {
  GameOptionsResult result;
  GameOptions& o = result.options;
  for (const Argument& a : read_command_line(args, game_option_specs)) {
    if (a.refused() || a.kind == Argument::Kind::operand) return refusal(refusal_text(a));
    // The reader lets empty values through, as in "--world=" or an empty next argument. A new
    // option whose value must not be empty has to be added here.
    if (a.value.empty() && (a.name == "--world" || a.name == "--saves" ||
                            a.name == "--transcript" || a.name == "--seed")) {
      return refusal("option '" + a.name + "' needs a value");
    }
    if (a.name == "--help") return {{}, 0, game_help()};
    if (a.name == "--version") return {{}, 0, version_text("quorvane")};
    if (a.name == "--plain") {
      o.plain = true;
    } else if (a.name == "--world") {
      o.world = a.value;
    } else if (a.name == "--saves") {
      o.saves = a.value;
    } else if (a.name == "--transcript") {
      o.transcript = a.value;
    } else if (a.name == "--seed") {
      // A repeated option overwrites the earlier one, so "--seed 1 --seed 2" leaves 2, yet "--seed
      // x --seed 2" is refused at the x.
      o.seed = parse_seed(a.value);
      if (!o.seed) return refusal(std::string(bad_seed));
    }
  }
  return result;
}

}  // namespace qv
