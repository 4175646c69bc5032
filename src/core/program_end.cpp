/*
 * Ends the program by throwing ProgramEnd; the fatal path first prints its notice and waits for
 * Return. A data fault is worded as a diagnostic, then takes that same path.
 */
#include "core/program_end.h"

#include <filesystem>
#include <system_error>

#include "core/replies.h"

namespace qv {

void end_program(Game&) {
  throw ProgramEnd{};
}

void fatal_error(Game& g, const std::string& diagnostic) {
  g.fatal_seen = true;
  g.out.print_line(replies::fatal_error);
  int status = 1;
  try {
    g.out.wait_for_return(PromptKind::hit_return);
  } catch (const KeyboardClosed& closed) {
    // Input at its end leaves the fault a fault; a signal keeps its status.
    if (closed.status != 0) status = closed.status;
  }
  throw ProgramEnd{status, diagnostic};
}

std::string data_error_diagnostic(const Game& g, const DataError& fault) {
  const std::filesystem::path file(fault.file());
  std::string detail = fault.what();
  const std::string prefix = fault.file() + ": ";
  // The return line names the file itself, so "x.dat: too short" is cut to "too short".
  if (detail.starts_with(prefix)) detail.erase(0, prefix.size());

  std::error_code ignored;
  std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : g.dir;
  // With an error code, a failure here gives an empty path instead of throwing, and dir stays as
  // it was.
  const std::filesystem::path absolute = std::filesystem::absolute(dir, ignored);
  if (!absolute.empty()) dir = absolute.lexically_normal();
  // The first test keeps a bare root such as "/" whole.
  if (dir.has_relative_path() && dir.filename().empty()) dir = dir.parent_path();  // "/a/b/"
  return file.filename().string() + " in " + dir.string() + ": " + detail;
}

void fatal_data_error(Game& g, const DataError& fault) {
  fatal_error(g, data_error_diagnostic(g, fault));
}

}  // namespace qv
