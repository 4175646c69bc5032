// Who made the game and which release this is: shown by the title at
// start-up and by the "author" and "version" commands.
#pragma once

#include <array>
#include <string_view>

namespace qv {

inline constexpr std::string_view game_title = "Quorvane";
inline constexpr std::string_view credit_line =
    "Conjured, debugged and mostly apologised for by Perpetua Quillfeather";
// The release number, then the date of the build as year, month and day.
inline constexpr std::string_view release_stamp = "1 / 241223";

// The author's name and postal address, five lines.
inline constexpr std::array<std::string_view, 5> author_lines = {
    "Perpetua Quillfeather, Keeper of Misplaced Adjectives",
    "The Flat Above the Lamp Shop",
    "3 Drizzle Mews, Lower Soggington",
    "Muddleshire",
    "MU7 4OO (ring twice; the Imp answers the door)",
};

}  // namespace qv
