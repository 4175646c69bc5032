// The game's output events for the browser page: kept as a batch and
// handed to the page in one call before the game waits for a key, so the
// page can speak whole sentences, status changes and questions, and keep
// what was said.
#pragma once

#include <string>
#include <string_view>

#include "console/output_events.h"

namespace qv {

class PageEvents : public OutputListener {
 public:
  // The batch so far as a JSON array of event objects; then a new batch.
  std::string take_batch();
  // Hands the batch to the page, if it holds anything.
  void send();

  void text(std::string_view s, ColourRole role) override;
  void line_end() override { add(R"({"e":"line"})"); }
  void paragraph_end() override { add(R"({"e":"paragraph"})"); }
  // The page keeps the console's lines; a paragraph is spoken whole anyway.
  void line_wrapped() override { add(R"({"e":"line"})"); }
  void prompt(PromptKind kind) override;
  void key_echoed(char shown) override;
  void key_rubbed_out() override { add(R"({"e":"rub"})"); }
  void line_edited(std::string_view shown, std::size_t cursor) override;
  void typed(std::string_view shown) override;
  void notice(NoticeKind kind, std::string_view text) override;
  void page_turned() override { add(R"({"e":"page"})"); }
  void status(const StatusReport& status) override;
  void score(int score, int max_score, int moves) override;
  void clear(bool below_status) override;
  void bell() override { add(R"({"e":"bell"})"); }
  void game_over(int score, int max_score) override;

 private:
  void add(std::string_view event);

  std::string batch_;
};

}  // namespace qv
