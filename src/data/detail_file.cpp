#include "data/detail_file.h"

#include <system_error>

#include "data/scrambled_items.h"
#include "data/whole_file.h"

namespace qv {

namespace {

class DetailReader {
 public:
  DetailReader(std::string_view text, const std::string& file, int rooms, int objects)
      : in_(text, file), rooms_(rooms), objects_(objects) {}

  WorldDetails read() {
    WorldDetails d;
    const int n = in_.count("the scenery count", max_scenery_entries);
    d.scenery.resize(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
      const auto what = [i] { return "scenery " + std::to_string(i); };
      scenery(what, d.scenery[static_cast<std::size_t>(i - 1)]);
    }
    numbered_lines("description", d.description, objects_, "object");
    numbered_lines("reading", d.reading, objects_, "object");
    numbered_lines("sound", d.sounds, rooms_, "room");
    numbered_lines("smell", d.smells, rooms_, "room");
    if (!in_.at_end()) in_.fail("the end of the file", "more items follow the smells");
    return d;
  }

 private:
  // Every label is a function, called only for a fault's message.
  int numbered(ItemLabel what, int highest, const char* kind) {
    const int n = in_.number(what);
    if (n < 1 || n > highest) {
      in_.fail(what.text(), std::to_string(n) + " is outside 1.." + std::to_string(highest) +
                                " (the " + kind + " count of Word.Fil)");
    }
    return n;
  }

  std::vector<Line> lines(ItemLabel what) {
    const int n = in_.count([&] { return "the line count of " + what.text(); }, max_detail_lines);
    std::vector<Line> out;
    out.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
      out.push_back(in_.string([&] { return "line " + std::to_string(k) + " of " + what.text(); }));
    }
    return out;
  }

  void scenery(ItemLabel what, SceneryEntry& e) {
    e.room =
        static_cast<num>(numbered([&] { return "the room of " + what.text(); }, rooms_, "room"));
    const int words =
        in_.count([&] { return "the word count of " + what.text(); }, max_scenery_words);
    e.words.reserve(static_cast<std::size_t>(words));
    for (int w = 1; w <= words; ++w) {
      const auto which = [&] { return "word " + std::to_string(w) + " of " + what.text(); };
      e.words.push_back(in_.string(which));
      if (e.words.back().empty()) in_.fail(which(), "the word is empty");
    }
    e.description = lines(what);
    e.refusal = in_.string([&] { return "the refusal of " + what.text(); });
  }

  // The lines of each object (or room) that has some: a count, then the
  // number and lines of each.
  template <int N>
  void numbered_lines(const char* kind, Table<std::vector<Line>, N>& into, int highest,
                      const char* of) {
    const int n = in_.count([&] { return std::string("the ") + kind + " count"; }, N);
    for (int i = 1; i <= n; ++i) {
      const auto what = [&] { return kind + (" " + std::to_string(i)); };
      const int o =
          numbered([&] { return std::string("the ") + of + " of " + what(); }, highest, of);
      into[o] = lines(what);
    }
  }

  ScrambledItemReader in_;
  int rooms_;
  int objects_;
};

void write_lines(ScrambledItemWriter& out, const std::vector<Line>& lines) {
  out.number(static_cast<int>(lines.size()));
  for (const Line& line : lines) out.string(line, "the line");
}

template <int N>
void write_numbered_lines(ScrambledItemWriter& out, const Table<std::vector<Line>, N>& t) {
  int n = 0;
  for (int i = 1; i <= N; ++i) n += t[i].empty() ? 0 : 1;
  out.number(n);
  out.end_line();
  for (int i = 1; i <= N; ++i) {
    if (t[i].empty()) continue;
    out.number(i);
    write_lines(out, t[i]);
    out.end_line();
  }
}

}  // namespace

WorldDetails parse_detail_file(std::string_view text, int room_count, int object_count,
                               const std::string& file_name) {
  return DetailReader(text, file_name, room_count, object_count).read();
}

WorldDetails read_detail_file(const std::filesystem::path& dir, int room_count, int object_count) {
  const std::filesystem::path path = dir / detail_file_name;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  return parse_detail_file(read_whole_file(path, detail_file_name), room_count, object_count);
}

std::string format_detail_file(const WorldDetails& d) {
  ScrambledItemWriter out(detail_file_name);
  out.number(static_cast<int>(d.scenery.size()));
  out.end_line();
  for (const SceneryEntry& e : d.scenery) {
    out.number(e.room);
    out.number(static_cast<int>(e.words.size()));
    for (const std::string& w : e.words) out.string(w, "the scenery word");
    write_lines(out, e.description);
    out.string(e.refusal, "the refusal");
    out.end_line();
  }
  write_numbered_lines(out, d.description);
  write_numbered_lines(out, d.reading);
  write_numbered_lines(out, d.sounds);
  write_numbered_lines(out, d.smells);
  return std::move(out).text();
}

}  // namespace qv
