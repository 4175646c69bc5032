#include "programs/game_options.h"

#include <charconv>
#include <chrono>
#include <string_view>

#include "core/credits.h"

#ifndef QV_VERSION
#define QV_VERSION "0"
#endif

namespace qv {

const char* const game_usage =
    "Usage: quorvane [OPTION]...\n"
    "Play Quorvane, a text adventure, in an 80 x 25 colour terminal.\n"
    "\n"
    "  --world DIR        read the world (Word.Fil, ROOM.DAT, Text.Dat, Detail.Fil,\n"
    "                     story.beg)\n"
    "                     from DIR\n"
    "  --saves DIR        keep saved games in DIR (made when missing, mode 0700)\n"
    "  --transcript FILE  add everything shown and typed to FILE, as plain lines\n"
    "  --plain            plain lines on standard output, commands from standard\n"
    "                     input: for screen readers, pipes and scripts\n"
    "  --seed N           seed the random numbers with N (0 to 4294967295), so a\n"
    "                     game can be played again exactly\n"
    "  --help             show this help and exit\n"
    "  --version          show the version and exit\n"
    "\n"
    "Without --world the world and the saved games are those of the current\n"
    "directory. Where it holds no world, an installed game plays the installed\n"
    "one and keeps saved games in $XDG_DATA_HOME/quorvane (by default\n"
    "~/.local/share/quorvane).\n";

namespace {

constexpr std::string_view hint = "Try 'quorvane --help' for more information.\n";

GameOptionsResult refusal(const std::string& what) {
  return {{}, 2, "quorvane: " + what + "\n" + std::string(hint)};
}

std::string version_text() {
  return "quorvane (Quorvane) " QV_VERSION "\nRelease " + std::string(release_stamp) + "\n";
}

}  // namespace

std::optional<std::uint32_t> parse_seed(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::uint32_t clock_seed() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

GameOptionsResult parse_game_options(const std::vector<std::string>& args) {
  GameOptionsResult result;
  GameOptions& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    const bool takes_value =
        name == "--world" || name == "--saves" || name == "--transcript" || name == "--seed";
    if (takes_value && !value) {
      if (i + 1 < args.size()) value = args[++i];
    }
    if (takes_value && (!value || value->empty())) {
      return refusal("option '" + name + "' needs a value");
    }
    if (!takes_value && value) return refusal("option '" + name + "' takes no value");

    if (name == "--help") return {{}, 0, game_usage};
    if (name == "--version") return {{}, 0, version_text()};
    if (name == "--plain") {
      o.plain = true;
    } else if (name == "--world") {
      o.world = *value;
    } else if (name == "--saves") {
      o.saves = *value;
    } else if (name == "--transcript") {
      o.transcript = *value;
    } else if (name == "--seed") {
      o.seed = parse_seed(*value);
      if (!o.seed) return refusal("--seed needs a whole number from 0 to 4294967295");
    } else if (name.starts_with("-")) {
      return refusal("unrecognised option '" + args[i] + "'");
    } else {
      return refusal("unexpected argument '" + args[i] + "'");
    }
  }
  return result;
}

}  // namespace qv
