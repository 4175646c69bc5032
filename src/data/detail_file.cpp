/*
 * Turns the scrambled detail text of a world into a WorldDetails and back. For reading, the
 * details first take over the buffer, then a DetailReader walks it once, unscrambling strings in
 * place and handing over views of them. The text carries no section names, so DetailReader and
 * format_detail_file must keep the same order of items, and a change to one needs the same change
 * to the other.
 */
#include "data/detail_file.h"

#include <array>
#include <cstring>
#include <system_error>

#include "data/scramble.h"
#include "data/scrambled_items.h"
#include "data/whole_file.h"

namespace qv {

namespace {

// Reads the items of `text`, which the details keep: each string is
// unscrambled where it stands, and the details hold views of it.
class DetailReader {
 public:
  DetailReader(char* text, std::size_t size, const std::string& file, int rooms, int objects,
               WorldDetails& into)
      : text_(text),
        size_(size),
        in_({text, size}, file),
        rooms_(rooms),
        objects_(objects),
        d_(into) {}

  void read() {
    const int n = in_.count("the scenery count", max_scenery_entries);
    // Room for a string in every 16 bytes, more than any world has used.
    d_.reserve(static_cast<std::size_t>(n), size_ / 16);
    for (int i = 1; i <= n; ++i) scenery([i] { return "scenery " + std::to_string(i); });
    numbered_lines("description", &WorldDetails::set_description, max_objects, objects_, "object");
    numbered_lines("reading", &WorldDetails::set_reading, max_objects, objects_, "object");
    numbered_lines("sound", &WorldDetails::set_sounds, max_rooms, rooms_, "room");
    numbered_lines("smell", &WorldDetails::set_smells, max_rooms, rooms_, "room");
    // Without this, a last count that is too small would drop the items after it unnoticed.
    if (!in_.at_end()) in_.fail("the end of the file", "more items follow the smells");
  }

 private:
  using Lines = std::array<std::string_view, max_detail_lines>;
  using Setter = void (WorldDetails::*)(int, DetailLines);

  // The stored view points into the same buffer, so its offset from text_ gives a writable pointer
  // to the same place. The plain string has the stored length and overwrites it, so each string
  // may pass through here only once.
  std::string_view plain(ItemLabel what) {
    const std::string_view stored = in_.stored(what);
    char* const at = text_ + (stored.data() - text_);
    unscramble_word_into(stored, at);
    return {at, stored.size()};
  }

  // Every label is a function, called only for a fault's message.
  int numbered(ItemLabel what, int highest, const char* kind) {
    // Zero is refused as well as numbers that are too high: with 40 rooms, 1 and 40 pass while 0
    // and 41 fail.
    const int n = in_.number(what);
    if (n < 1 || n > highest) {
      in_.fail(what.text(), std::to_string(n) + " is outside 1.." + std::to_string(highest) +
                                " (the " + kind + " count of Word.Fil)");
    }
    return n;
  }

  // The result is a view of `into`, so the caller's array must outlive its use; the characters
  // themselves lie in the text buffer.
  DetailLines lines(ItemLabel what, Lines& into) {
    const int n = in_.count([&] { return "the line count of " + what.text(); }, max_detail_lines);
    for (int k = 1; k <= n; ++k) {
      into[static_cast<std::size_t>(k - 1)] =
          plain([&] { return "line " + std::to_string(k) + " of " + what.text(); });
    }
    return DetailLines(into.data(), static_cast<std::size_t>(n));
  }

  void scenery(ItemLabel what) {
    const int room = numbered([&] { return "the room of " + what.text(); }, rooms_, "room");
    const int count =
        in_.count([&] { return "the word count of " + what.text(); }, max_scenery_words);
    std::array<std::string_view, max_scenery_words> words;
    for (int w = 1; w <= count; ++w) {
      const auto which = [&] { return "word " + std::to_string(w) + " of " + what.text(); };
      std::string_view& word = words[static_cast<std::size_t>(w - 1)];
      word = plain(which);
      if (word.empty()) in_.fail(which(), "the word is empty");
    }
    Lines description;
    const DetailLines shown = lines(what, description);
    const std::string_view refusal = plain([&] { return "the refusal of " + what.text(); });
    // Called last, once each part has been read, so a fault in the middle adds no partial entry.
    d_.add_scenery(room, DetailLines(words.data(), static_cast<std::size_t>(count)), shown,
                   refusal);
  }

  // The lines of each object (or room) that has some: a count, then the
  // number and lines of each.
  void numbered_lines(const char* kind, Setter set, int most, int highest, const char* of) {
    // `most` limits how many entries there may be, while `highest` limits the object or room
    // numbers in them.
    const int n = in_.count([&] { return std::string("the ") + kind + " count"; }, most);
    for (int i = 1; i <= n; ++i) {
      const auto what = [&] { return kind + (" " + std::to_string(i)); };
      const int o =
          numbered([&] { return std::string("the ") + of + " of " + what(); }, highest, of);
      Lines text;
      (d_.*set)(o, lines(what, text));
    }
  }

  char* text_;
  std::size_t size_;
  ScrambledItemReader in_;
  int rooms_;
  int objects_;
  WorldDetails& d_;
};

WorldDetails read_details(WholeFile::Bytes text, int room_count, int object_count,
                          const std::string& file_name) {
  WorldDetails d;
  // Taken before the move empties text.data; moving the owner leaves the bytes where they are, so
  // the pointer stays good.
  char* const bytes = text.data.get();
  d.keep(std::move(text.data), text.size);
  DetailReader(bytes, text.size, file_name, room_count, object_count, d).read();
  return d;
}

void write_lines(ScrambledItemWriter& out, DetailLines lines) {
  out.number(static_cast<int>(lines.size()));
  for (std::string_view line : lines) out.string(line, "the line");
}

void write_numbered_lines(ScrambledItemWriter& out, const WorldDetails& d,
                          DetailLines (WorldDetails::*lines)(int) const, int most) {
  int n = 0;
  // The count goes before the entries, so the numbers are gone through twice. Lines for objects 2
  // and 5 alone give the count 2, then 2 with its lines and 5 with its lines.
  for (int i = 1; i <= most; ++i) n += (d.*lines)(i).empty() ? 0 : 1;
  out.number(n);
  out.end_line();
  for (int i = 1; i <= most; ++i) {
    if ((d.*lines)(i).empty()) continue;
    out.number(i);
    write_lines(out, (d.*lines)(i));
    out.end_line();
  }
}

}  // namespace

WorldDetails parse_detail_file(std::string_view text, int room_count, int object_count,
                               const std::string& file_name) {
  // Unscrambling writes over the text, and the caller's is read-only, so the work is done on a
  // copy that the details then own.
  WholeFile::Bytes copy{std::unique_ptr<char[]>(new char[text.size()]), text.size()};
  std::memcpy(copy.data.get(), text.data(), text.size());
  return read_details(std::move(copy), room_count, object_count, file_name);
}

WorldDetails read_detail_file(const std::filesystem::path& dir, int room_count, int object_count) {
  const std::filesystem::path path = dir / detail_file_name;
  std::error_code ec;
  // A world without this file gets empty details. With an error_code, exists returns false instead
  // of throwing, so a path that cannot be examined is treated the same way.
  if (!std::filesystem::exists(path, ec)) return {};
  return read_details(read_file_bytes(path, detail_file_name), room_count, object_count,
                      detail_file_name);
}

std::string format_detail_file(const WorldDetails& d) {
  ScrambledItemWriter out(detail_file_name);
  out.number(static_cast<int>(d.scenery_count()));
  out.end_line();
  for (std::size_t k = 0; k < d.scenery_count(); ++k) {
    const WorldDetails::Scenery e = d.scenery(k);
    out.number(e.room);
    out.number(static_cast<int>(e.words.size()));
    for (std::string_view w : e.words) out.string(w, "the scenery word");
    write_lines(out, e.description);
    out.string(e.refusal, "the refusal");
    out.end_line();
  }
  write_numbered_lines(out, d, &WorldDetails::description, max_objects);
  write_numbered_lines(out, d, &WorldDetails::reading, max_objects);
  write_numbered_lines(out, d, &WorldDetails::sounds, max_rooms);
  write_numbered_lines(out, d, &WorldDetails::smells, max_rooms);
  return std::move(out).text();
}

}  // namespace qv
