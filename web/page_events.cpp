/*
 * Turns each output event into a small JSON object and gathers them in one string, which the page
 * parses in a single call. The listener methods build their object and pass it to add, with free
 * text going through quoted first. The string stays an unclosed array until take_batch closes and
 * empties it, so events reach the page in the order they came.
 */
#include "page_events.h"

#include <emscripten.h>

#include <cstdio>

// clang-format off
EM_JS(void, qv_events, (const char* json), {
  Module.quorvane.events(JSON.parse(UTF8ToString(json)));
});
// clang-format on

namespace qv {
namespace {

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string_view role_name(ColourRole role) {
  switch (role) {
    case ColourRole::prompt:
      return "prompt";
    case ColourRole::key_prompt:
      return "key_prompt";
    case ColourRole::final:
      return "final";
    case ColourRole::text:
      break;
  }
  return "text";
}

}  // namespace

void PageEvents::add(std::string_view event) {
  // An empty batch_ means no array is open: events A and B leave it as [A,B with the closing
  // bracket still to come.
  batch_ += batch_.empty() ? "[" : ",";
  batch_ += event;
}

std::string PageEvents::take_batch() {
  std::string batch = batch_.empty() ? "[]" : batch_ + "]";
  batch_.clear();
  return batch;
}

void PageEvents::send() {
  if (batch_.empty()) return;
  // The temporary string lives until the call returns, and the page has parsed it by then.
  qv_events(take_batch().c_str());
}

void PageEvents::text(std::string_view s, ColourRole role) {
  add(R"({"e":"text","role":")" + std::string(role_name(role)) + R"(","text":)" + quoted(s) + "}");
}

void PageEvents::prompt(PromptKind kind) {
  add(R"({"e":"prompt","kind":")" + std::string(prompt_kind_name(kind)) + R"("})");
}

void PageEvents::key_echoed(char shown) {
  add(R"({"e":"key","text":)" + quoted(std::string_view(&shown, 1)) + "}");
}

void PageEvents::line_edited(std::string_view shown, std::size_t cursor) {
  add(R"({"e":"edit","text":)" + quoted(shown) + R"(,"cursor":)" + std::to_string(cursor) + "}");
}

void PageEvents::typed(std::string_view shown) {
  add(R"({"e":"typed","text":)" + quoted(shown) + "}");
}

void PageEvents::notice(NoticeKind kind, std::string_view text) {
  const char* name = kind == NoticeKind::capitals   ? "capitals"
                     : kind == NoticeKind::line_cut ? "line_cut"
                                                    : "answer_refused";
  add(R"({"e":"notice","kind":")" + std::string(name) + R"(","text":)" + quoted(text) + "}");
}

void PageEvents::status(const StatusReport& status) {
  add(R"({"e":"status","room":)" + quoted(status.room) + R"(,"score":)" +
      std::to_string(status.score) + R"(,"moves":)" + std::to_string(status.moves) + "}");
}

void PageEvents::score(int score, int max_score, int moves) {
  add(R"({"e":"score","score":)" + std::to_string(score) + R"(,"max":)" +
      std::to_string(max_score) + R"(,"moves":)" + std::to_string(moves) + "}");
}

void PageEvents::clear(bool) {
  // The flag is dropped, so both kinds of clear look the same to the page.
  add(R"({"e":"clear"})");
}

void PageEvents::game_over(int score, int max_score) {
  add(R"({"e":"over","score":)" + std::to_string(score) + R"(,"max":)" + std::to_string(max_score) +
      "}");
}

}  // namespace qv
