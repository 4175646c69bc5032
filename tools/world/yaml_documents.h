// The documents of one YAML source file, read so that no input can make
// the parser run away.
#pragma once

#include <yaml-cpp/yaml.h>

#include <cstddef>
#include <string>

namespace qv::world {

struct YamlDocuments {
  std::size_t count = 0;
  YAML::Node first;  // null when there is none
};

// yaml-cpp's own load-all loop never ends on a stray "," outside any [ ]
// or { }: the parser hands out an empty document there without moving
// on, and the loop keeps every one. Here the documents are counted
// without being kept, and one that begins where the one before it began
// is reported as a YAML::ParserException at that place, so every input
// ends in a count or an error with its line. Only the first document is
// built.
YamlDocuments read_yaml_documents(const std::string& text);

}  // namespace qv::world
