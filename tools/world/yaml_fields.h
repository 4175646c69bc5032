// Reading typed values out of YAML nodes, reporting every misfit with its
// file and line.
#pragma once

#include <yaml-cpp/yaml.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "world/diagnostics.h"
#include "world/world_source.h"

namespace qv::world {

// One source file: its name for messages and its raw lines (to place the
// lines of a block of prose).
struct SourceFile {
  std::string name;
  std::vector<std::string> lines;

  SourcePos pos(const YAML::Node& node) const { return {name, node.Mark().line + 1}; }
  SourcePos pos(int line) const { return {name, line}; }
};

// The entries of one YAML map, taken one by one; whatever is left over is
// reported as unknown, so a misspelt field never passes unnoticed.
class MapFields {
 public:
  // `what` names the map in messages ("room 45").
  MapFields(const YAML::Node& map, const SourceFile& file, Diagnostics& diags, std::string what);

  // The value of `key`, once; nothing when absent.
  std::optional<YAML::Node> take(const std::string& key);
  // Reports every entry not taken.
  void finish();

 private:
  struct Entry {
    std::string key;
    YAML::Node value;
    SourcePos pos;
    bool taken = false;
  };
  std::vector<Entry> entries_;
  std::vector<std::string> asked_;  // the fields this map may hold
  const SourceFile& file_;
  Diagnostics& diags_;
  std::string what_;
};

// Each returns nothing (after reporting) when the node does not hold a
// value of the kind asked for. `what` names the value ("room 45: exit n").
std::optional<int> read_int(const YAML::Node& node, const SourceFile& file, Diagnostics& diags,
                            const std::string& what, long min, long max);
std::optional<bool> read_bool(const YAML::Node& node, const SourceFile& file, Diagnostics& diags,
                              const std::string& what);
// A flag of the object table: 0, 1, true or false.
std::optional<int> read_flag(const YAML::Node& node, const SourceFile& file, Diagnostics& diags,
                             const std::string& what);
// Any scalar as written; a null value reads as the empty string.
std::optional<std::string> read_string(const YAML::Node& node, const SourceFile& file,
                                       Diagnostics& diags, const std::string& what);
// A direction by short word or long name, or by its number 1..12.
std::optional<int> read_direction(const YAML::Node& node, const SourceFile& file,
                                  Diagnostics& diags, const std::string& what);
// A block of prose, its lines placed on their source lines.
std::optional<TextBlock> read_text_block(const YAML::Node& node, const SourceFile& file,
                                         Diagnostics& diags, const std::string& what);

// The lines of `text`, trailing blanks and trailing empty lines removed.
std::vector<std::string> split_text_lines(const std::string& text);
// Finds the source line of every line of `block` in `file`, starting after
// the line of the scalar's indicator (block scalars) or on it (others).
std::vector<int> place_text_lines(const std::vector<std::string>& lines, const SourceFile& file,
                                  int scalar_line, bool block_scalar);

}  // namespace qv::world
