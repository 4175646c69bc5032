/*
 * Turns raw arguments into a flat list in one pass from left to right, looking each option up in
 * the caller's table. The pass ends at the first refused argument, so a refusal can only be the
 * last element. refusal_text puts such an element into words; what a value means is left to the
 * caller.
 */
#include "programs/command_line.h"

#include <algorithm>

namespace qv {
namespace {

const OptionSpec* find_long(std::span<const OptionSpec> options, std::string_view name) {
  const auto found = std::find_if(options.begin(), options.end(),
                                  [&](const OptionSpec& o) { return o.name == name; });
  return found == options.end() ? nullptr : &*found;
}

const OptionSpec* find_short(std::span<const OptionSpec> options, char name) {
  const auto found = std::find_if(options.begin(), options.end(),
                                  [&](const OptionSpec& o) { return o.short_name == name; });
  return found == options.end() ? nullptr : &*found;
}

}  // namespace

std::vector<Argument> read_command_line(const std::vector<std::string>& args,
                                        std::span<const OptionSpec> options) {
  std::vector<Argument> read;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument is an operand too. This test comes before the one for "--", so a second
    // "--" is kept as an operand.
    if (options_ended || arg == "-" || !arg.starts_with("-")) {
      read.push_back({Argument::Kind::operand, {}, arg});
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    // "--name=value" names the option before the '='; "-x" is a short one.
    const std::size_t eq = arg.starts_with("--") ? arg.find('=') : std::string::npos;
    const std::string name = arg.substr(0, eq);
    const OptionSpec* spec = arg.starts_with("--") ? find_long(options, name)
                             : arg.size() == 2     ? find_short(options, arg[1])
                                                   : nullptr;
    if (spec == nullptr) {
      read.push_back({Argument::Kind::unknown, {}, arg});
      return read;
    }
    // The name comes from the table, so "-h" is read as "--help" and callers compare long names
    // only.
    Argument a{Argument::Kind::option, std::string(spec->name), {}};
    if (eq != std::string::npos) {
      a.value = arg.substr(eq + 1);
      if (!spec->takes_value) a.kind = Argument::Kind::unwanted_value;
    } else if (spec->takes_value) {
      if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like: "--world --plain" gives --world the
        // value "--plain". Advancing i keeps it from being read again as an option.
        a.value = args[++i];
      } else {
        a.kind = Argument::Kind::missing_value;
      }
    }
    read.push_back(a);
    if (a.refused()) return read;
  }
  return read;
}

std::string refusal_text(const Argument& refused) {
  switch (refused.kind) {
    case Argument::Kind::missing_value:
      return "option '" + refused.name + "' needs a value";
    case Argument::Kind::unwanted_value:
      return "option '" + refused.name + "' takes no value";
    case Argument::Kind::unknown:
      return "unrecognised option '" + refused.value + "'";
    // Not refused by the reader, but a program without operands passes one here and gets the text
    // below.
    case Argument::Kind::option:
    case Argument::Kind::operand:
      break;
  }
  return "unexpected argument '" + refused.value + "'";
}

}  // namespace qv
