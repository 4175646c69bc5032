// The status bar on the top row: the room's name, the score and the moves.
#pragma once

#include <string>
#include <string_view>

#include "console/screen.h"

namespace qv {

// Draws row 1 at every pass. It keeps the row it drew and the row of the
// name alone, so that a pass that changes nothing writes nothing and one
// that counts a move writes only the numbers.
class StatusLine {
 public:
  // Row 1: the room's name, the score and the moves, in the status colours.
  // Leaves the cursor where it was (nothing scrolls) and the colours at the
  // text colours.
  void draw(Screen& screen, std::string_view room_name, int score, int moves);

 private:
  bool drawn_as(const Screen& screen, std::string_view room_name, int score, int moves) const;

  bool named_ = false;
  std::string room_;     // the name named_row_ shows
  ScreenRow named_row_;  // row 1 with that name and no numbers
  bool drawn_ = false;
  int score_ = 0;
  int moves_ = 0;
  ScreenRow drawn_row_;  // row 1 as the last draw left it
};

// The same drawn once, by a status line of its own.
void draw_status_line(Screen& screen, std::string_view room_name, int score, int moves);
// Row 1 holding a notice in the status colours instead, the cursor and the
// colours as they were.
void draw_status_notice(Screen& screen, std::string_view text);

}  // namespace qv
