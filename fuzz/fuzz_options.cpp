// Fuzzes the game's command line: the input, cut at its NUL bytes, is the
// list of arguments. Any crash or sanitizer report is a fault, and so is an
// answer without a message, a refusal that does not name the program, an
// accepted option with an empty value, or options that do not read back
// the same once written out as arguments again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "programs/game_options.h"

namespace {

// Keeps each run quick.
constexpr std::size_t max_input = 4096;

[[noreturn]] void fault(const char* what) {
  std::fprintf(stderr, "fuzz_options: %s\n", what);
  std::abort();
}

std::vector<std::string> arguments_of(const std::string& input) {
  std::vector<std::string> args;
  std::size_t from = 0;
  while (from <= input.size()) {
    const std::size_t nul = std::min(input.find('\0', from), input.size());
    args.push_back(input.substr(from, nul - from));
    from = nul + 1;
  }
  return args;
}

void add_path(std::vector<std::string>& args, const char* name,
              const std::optional<std::filesystem::path>& value) {
  if (!value) return;
  if (value->empty()) fault("an option was accepted with an empty value");
  args.push_back(name);
  args.push_back(value->string());
}

std::vector<std::string> arguments_for(const qv::GameOptions& o) {
  std::vector<std::string> args;
  add_path(args, "--world", o.world);
  add_path(args, "--saves", o.saves);
  add_path(args, "--transcript", o.transcript);
  if (o.seed) args.push_back("--seed=" + std::to_string(*o.seed));
  if (o.plain) args.push_back("--plain");
  return args;
}

bool same(const qv::GameOptions& a, const qv::GameOptions& b) {
  return a.world == b.world && a.saves == b.saves && a.transcript == b.transcript &&
         a.seed == b.seed && a.plain == b.plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > max_input) return 0;
  const auto args = arguments_of(std::string(reinterpret_cast<const char*>(data), size));
  const qv::GameOptionsResult result = qv::parse_game_options(args);
  if (result.exit_status) {
    if (result.message.empty()) fault("an answer without a message");
    if (*result.exit_status == 2 && !result.message.starts_with("quorvane: "))
      fault("a refusal that does not name the program");
    if (*result.exit_status != 0 && *result.exit_status != 2) fault("an unknown exit status");
    return 0;
  }
  const qv::GameOptionsResult again = qv::parse_game_options(arguments_for(result.options));
  if (again.exit_status || !same(again.options, result.options))
    fault("the options did not read back the same");
  return 0;
}
