#include "world/map_writer.h"

#include <ostream>
#include <vector>

#include "world/directions.h"
#include "world/room_graph.h"

namespace qv::world {

namespace {

std::string dot_string(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string node(int r) {
  std::string name(1, 'r');
  return name += std::to_string(r);
}

void write_rooms(const WorldIndex& index, std::ostream& out) {
  for (const auto& [n, r] : index.rooms) {
    out << "  " << node(n) << " [label=" << dot_string(std::to_string(n) + "\n" + r->name);
    if (r->dark) out << ", style=\"rounded,filled\", fillcolor=\"grey80\"";
    out << "];\n";
  }
}

// Pairs each exit or door with one going back the other way, if any.
void write_walkable(const std::vector<Way>& ways, WayKind kind, std::ostream& out) {
  std::vector<bool> used(ways.size(), false);
  for (std::size_t i = 0; i < ways.size(); ++i) {
    const Way& w = ways[i];
    if (w.kind != kind || used[i]) continue;
    used[i] = true;
    std::size_t back = ways.size();
    for (std::size_t j = 0; j < ways.size(); ++j) {
      if (!used[j] && ways[j].kind == kind && ways[j].from == w.to && ways[j].to == w.from) {
        back = j;
        break;
      }
    }
    const char* style =
        kind == WayKind::door ? ", style=bold, color=\"saddlebrown\", penwidth=2" : "";
    std::string label = (kind == WayKind::door ? "door " : "") + direction_word(w.direction);
    out << "  " << node(w.from) << " -> " << node(w.to);
    if (back < ways.size()) {
      used[back] = true;
      label += " / " + direction_word(ways[back].direction);
      out << " [label=" << dot_string(label) << ", dir=both" << style << "];\n";
    } else {
      label += w.one_way ? " (one way)" : " (no way back)";
      out << " [label=" << dot_string(label) << ", color=\"firebrick\", fontcolor=\"firebrick\""
          << style << "];\n";
    }
  }
}

void write_specials(const std::vector<Way>& ways, std::ostream& out) {
  for (const Way& w : ways) {
    if (w.kind != WayKind::special || !w.on_map) continue;
    std::string label = w.label;
    if (w.direction) label += " (" + direction_word(w.direction) + ")";
    out << "  " << node(w.from) << " -> " << node(w.to) << " [label=" << dot_string(label)
        << ", style=dashed, color=\"steelblue\", fontcolor=\"steelblue\"];\n";
  }
}

}  // namespace

void write_map(const WorldIndex& index, std::ostream& out) {
  const std::vector<Way> ways = room_ways(index);
  out << "digraph quorvane {\n"
      << "  graph [overlap=false, fontname=\"Helvetica\"];\n"
      << "  node [shape=box, style=rounded, fontname=\"Helvetica\", fontsize=10];\n"
      << "  edge [fontname=\"Helvetica\", fontsize=8, arrowsize=0.6];\n";
  write_rooms(index, out);
  write_walkable(ways, WayKind::exit, out);
  write_walkable(ways, WayKind::door, out);
  write_specials(ways, out);
  out << "}\n";
}

}  // namespace qv::world
