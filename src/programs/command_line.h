// Command lines read the GNU way, for all three programs: "--name value"
// or "--name=value", the short forms some options have ("-h"), and "--"
// ending the options, so that every later argument is an operand.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct OptionSpec {
  std::string_view name;     // "--world"
  char short_name = 0;       // 'h' for "-h"; 0 for none
  bool takes_value = false;  // "--world DIR"
};

// One argument, or an option with its value, as read.
struct Argument {
  enum class Kind {
    option,          // `name` is the option's long name, `value` its value
    operand,         // `value` is the argument
    missing_value,   // an option wanting a value came last
    unwanted_value,  // "--help=yes"
    unknown,         // `value` is the argument
  };
  Kind kind = Kind::operand;
  std::string name;
  std::string value;
  bool refused() const { return kind > Kind::operand; }
};

// The arguments in order, up to and including the first refused one, so
// that a program answers what comes first ("--help --bogus" gives help).
// A value may be empty; whether it may is the program's to say.
std::vector<Argument> read_command_line(const std::vector<std::string>& args,
                                        std::span<const OptionSpec> options);

// The one-line reason for a refused argument: "option '--world' needs a
// value", "option '--help' takes no value", "unrecognised option '-x'".
std::string refusal_text(const Argument& refused);

}  // namespace qv
