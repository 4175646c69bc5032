#include "world/map_writer.h"

#include <algorithm>
#include <ostream>
#include <string>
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

// How each kind of room and way is drawn; the legend shows the same.
constexpr const char* dark_style = "style=\"rounded,filled\", fillcolor=\"grey80\"";
constexpr const char* door_style = "style=bold, color=\"saddlebrown\", penwidth=2";
constexpr const char* one_way_style = "color=\"firebrick\", fontcolor=\"firebrick\"";
constexpr const char* special_style = "style=dashed, color=\"steelblue\", fontcolor=\"steelblue\"";

// The DOT name of room r's node.
std::string node(int r) {
  return "r" + std::to_string(r);
}

void write_rooms(const WorldIndex& index, std::ostream& out) {
  for (const auto& [n, r] : index.rooms) {
    out << "  " << node(n) << " [label=" << dot_string(std::to_string(n) + "\n" + r->name);
    if (r->dark) out << ", " << dark_style;
    out << "];\n";
  }
}

// One line per pair of rooms: every exit (or door) from one to the other
// is named on it, those going back after the slash, so a second way into
// the same room joins the line of the first. A line the player can only
// walk one way is red, unless another way leads back (the hidden passage,
// or an exit of the room the engine treats as the same place).
struct Line {
  int from = 0;
  int to = 0;
  std::vector<std::string> forth;
  std::vector<std::string> back;
  bool all_one_way = true;  // every way forth is listed in one_way
};

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
  return out;
}

void write_walkable(const std::vector<Way>& ways, WayKind kind, std::ostream& out) {
  std::vector<Line> lines;
  for (const Way& w : ways) {
    if (w.kind != kind) continue;
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const Line& l) {
      return (l.from == w.from && l.to == w.to) || (l.from == w.to && l.to == w.from);
    });
    Line& l = line != lines.end() ? *line : lines.emplace_back(Line{w.from, w.to, {}, {}, true});
    if (l.from == w.from) {
      l.forth.push_back(direction_word(w.direction));
      l.all_one_way = l.all_one_way && w.one_way;
    } else {
      l.back.push_back(direction_word(w.direction));
    }
  }
  const std::string style = kind == WayKind::door ? std::string(", ") + door_style : "";
  for (const Line& l : lines) {
    std::string label = (kind == WayKind::door ? "door " : "") + joined(l.forth);
    out << "  " << node(l.from) << " -> " << node(l.to);
    if (!l.back.empty()) {
      label += " / " + joined(l.back);
      out << " [label=" << dot_string(label) << ", dir=both" << style << "];\n";
    } else if (leads_back(ways, l.from, l.to)) {
      out << " [label=" << dot_string(label) << style << "];\n";
    } else {
      label += l.all_one_way ? " (one way)" : " (no way back)";
      out << " [label=" << dot_string(label) << ", " << one_way_style << style << "];\n";
    }
  }
}

void write_specials(const std::vector<Way>& ways, std::ostream& out) {
  for (const Way& w : ways) {
    if (w.kind != WayKind::special || !w.on_map) continue;
    std::string label = w.label;
    if (w.direction) label += " (" + direction_word(w.direction) + ")";
    out << "  " << node(w.from) << " -> " << node(w.to) << " [label=" << dot_string(label) << ", "
        << special_style << "];\n";
  }
}

// A box of examples, one of each kind, drawn as the map draws them.
void write_legend(std::ostream& out) {
  out << "  subgraph cluster_legend {\n"
      << "    label=\"Legend\"; fontname=\"Helvetica\"; fontsize=10; style=rounded; "
         "color=\"grey60\";\n"
      << "    node [shape=box, style=rounded, fontsize=8];\n"
      << "    legend_room [label=\"number\\nroom\"];\n"
      << "    legend_dark [label=\"dark room\", " << dark_style << "];\n"
      << "    legend_door [label=\"room\"];\n"
      << "    legend_one_way [label=\"room\"];\n"
      << "    legend_special [label=\"room\"];\n"
      << "    legend_room -> legend_dark [label=\"exit / exit back\", dir=both];\n"
      << "    legend_dark -> legend_door [label=\"door\", " << door_style << "];\n"
      << "    legend_door -> legend_one_way [label=\"exit (one way)\", " << one_way_style << "];\n"
      << "    legend_one_way -> legend_special [label=\"the game's own passage\", " << special_style
      << "];\n"
      << "  }\n";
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
  write_legend(out);
  out << "}\n";
}

}  // namespace qv::world
