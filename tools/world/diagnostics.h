// The errors and warnings found in a world, each tied to a source line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "world/world_source.h"

namespace qv::world {

struct Diagnostic {
  SourcePos pos;
  std::string message;
  bool warning = false;
  int stage = 0;  // what was found reading comes before what follows from it
};

class Diagnostics {
 public:
  void error(const SourcePos& pos, std::string message);
  void warning(const SourcePos& pos, std::string message);

  // What is found from now on follows from what was found so far (a
  // number that did not read leaves a room out, and its exits nowhere to
  // lead), so it is listed after it.
  void next_stage() { ++stage_; }

  const std::vector<Diagnostic>& all() const { return items_; }
  int errors() const { return errors_; }
  int warnings() const { return static_cast<int>(items_.size()) - errors_; }

  // Why checks were left out, said after the count; empty when none were.
  void skip_checks(std::string why) { skipped_ = std::move(why); }
  const std::string& skipped() const { return skipped_; }

 private:
  std::vector<Diagnostic> items_;
  int errors_ = 0;
  int stage_ = 0;
  std::string skipped_;
};

// "room 45", "object 17": how messages name rooms and objects.
std::string room_label(int r);
std::string object_label(int o);

// `s` between double quotes, for a message: bytes that are not printable
// ASCII are shown as \xNN.
std::string quote(const std::string& s);

// " (did you mean portable?)" when one of `known` is one or two letters
// off `typed` (a letter wrong, missing, added, or two swapped), else "".
std::string did_you_mean(const std::string& typed, const std::vector<std::string>& known);

// "world/rooms.yaml:123: room 45: ..." or "...:12: warning: ...".
std::string format_diagnostic(const Diagnostic& d);

// Every diagnostic, ordered by stage, then by file and line, then a count
// line when there was anything to say, and why checks were skipped.
void print_diagnostics(const Diagnostics& diagnostics, std::ostream& out);

}  // namespace qv::world
