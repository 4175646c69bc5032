#include "console/terminal_scrollback.h"

#include <algorithm>

#include "console/screen_renderer.h"

namespace qv {
namespace {

// A page turn writes over the page's gap and the pause's prompt.
constexpr std::size_t page_turn_rows = 2;

constexpr auto columns = static_cast<std::size_t>(screen_cols);

ScreenRow blank_row() {
  ScreenRow row;
  row.chars.fill(' ');
  row.fgs.fill(static_cast<std::uint8_t>(colours::text_fg));
  row.bgs.fill(static_cast<std::uint8_t>(colours::text_bg));
  return row;
}

// Row `n` of a line as the console wraps it at column 80, written over
// `row`.
ScreenRow wrapped_row(ScreenRow row, const std::string& chars,
                      const std::basic_string<std::uint8_t>& fgs, std::size_t n) {
  const std::size_t from = std::min(chars.size(), n * columns);
  const std::size_t count = std::min(columns, chars.size() - from);
  std::copy_n(chars.begin() + static_cast<std::ptrdiff_t>(from), count, row.chars.begin());
  std::copy_n(fgs.begin() + static_cast<std::ptrdiff_t>(from), count, row.fgs.begin());
  std::fill_n(row.bgs.begin(), count, static_cast<std::uint8_t>(colours::text_bg));
  return row;
}

}  // namespace

void Scrollback::add(std::string_view s, int fg) {
  line_.append(s);
  line_fgs_.append(s.size(), static_cast<std::uint8_t>(fg));
}

void Scrollback::text(std::string_view s, ColourRole role) {
  add(s, colours_of(role).fg);
}

void Scrollback::prompt(PromptKind kind) {
  at_command_prompt_ = kind == PromptKind::command || kind == PromptKind::number;
  typing_from_ = line_.size();
}

void Scrollback::key_echoed(char shown) {
  add(std::string_view(&shown, 1), colours::typed_fg);
}

void Scrollback::key_rubbed_out() {
  if (line_.size() <= typing_from_) return;
  line_.pop_back();
  line_fgs_.pop_back();
}

void Scrollback::line_edited(std::string_view shown, std::size_t) {
  retype(shown);
}

void Scrollback::typed(std::string_view shown) {
  at_command_prompt_ = false;
  retype(shown);
  end_line();
}

// The typing as the game shows it now, in place of what it showed before.
void Scrollback::retype(std::string_view shown) {
  line_.resize(std::min(typing_from_, line_.size()));
  line_fgs_.resize(line_.size());
  add(shown, colours::typed_fg);
}

void Scrollback::end_line() {
  const std::size_t count = open_rows();
  for (std::size_t n = 0; n < count; ++n) rows_.push_back(open_row(n));
  under_.erase(under_.begin(),
               under_.begin() + static_cast<std::ptrdiff_t>(std::min(count, under_.size())));
  while (rows_.size() > row_limit_) rows_.pop_front();
  line_.clear();
  line_fgs_.clear();
  typing_from_ = 0;
}

// The cursor goes back over the page's gap and the pause's prompt, to
// write the next page over them.
void Scrollback::page_turned() {
  std::deque<ScreenRow> below;
  const std::size_t count = open_rows();
  for (std::size_t n = 0; n < count; ++n) below.push_back(open_row(n));
  below.insert(below.end(),
               under_.begin() + static_cast<std::ptrdiff_t>(std::min(count, under_.size())),
               under_.end());
  for (std::size_t n = 0; n < page_turn_rows && !rows_.empty(); ++n) {
    below.push_front(rows_.back());
    rows_.pop_back();
  }
  under_ = std::move(below);
  line_.clear();
  line_fgs_.clear();
  typing_from_ = 0;
}

// What was said stays: the text before a clear is still this game's.
void Scrollback::clear(bool) {
  end_line();
  under_.clear();
  at_command_prompt_ = false;
}

std::size_t Scrollback::open_rows() const {
  return std::max<std::size_t>(1, (line_.size() + columns - 1) / columns);
}

std::size_t Scrollback::row_count() const {
  return rows_.size() + open_rows();
}

ScreenRow Scrollback::open_row(std::size_t n) const {
  return wrapped_row(n < under_.size() ? under_[n] : blank_row(), line_, line_fgs_, n);
}

ScreenRow Scrollback::row(std::size_t n) const {
  return n < rows_.size() ? rows_[n] : open_row(n - rows_.size());
}

}  // namespace qv
