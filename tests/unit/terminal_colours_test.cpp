// The console's colours on 256-colour and on 8- and 16-colour terminals,
// and the notice of a terminal too small for the game.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "console/colour_match.h"
#include "console/output.h"
#include "console/palette.h"
#include "console/screen_renderer.h"
#include "console/size_notice.h"

namespace qv {
namespace {

// The xterm 256-colour set from 16 on: a 6 x 6 x 6 cube, then 24 greys.
Rgb xterm_colour(int index) {
  constexpr int levels[] = {0, 95, 135, 175, 215, 255};
  if (index >= 232) {
    const auto v = static_cast<std::uint8_t>(8 + 10 * (index - 232));
    return {v, v, v};
  }
  const int i = index - 16;
  return {static_cast<std::uint8_t>(levels[i / 36]), static_cast<std::uint8_t>(levels[i / 6 % 6]),
          static_cast<std::uint8_t>(levels[i % 6])};
}

double luminance(const Rgb& c) {
  const auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
}

double contrast(const Rgb& a, const Rgb& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb shown_on_256(int console_colour) {
  return xterm_colour(nearest_of_256(console_palette[static_cast<std::size_t>(console_colour)]));
}

TEST(TerminalColours, TheSixteenStayApartOnA256ColourTerminal) {
  std::set<int> used;
  for (const Rgb& c : console_palette) {
    const int index = nearest_of_256(c);
    EXPECT_GE(index, 16) << "the first sixteen follow the terminal's theme";
    used.insert(index);
  }
  EXPECT_EQ(used.size(), console_palette.size());
  EXPECT_EQ(nearest_of_256(console_palette[6]), 130) << "brown";
  EXPECT_EQ(nearest_of_256(console_palette[14]), 227) << "yellow";
}

// Every role's text keeps most of the contrast the console's own colours
// give it (yellow on brown about 4.9 to 1) and never falls below 3 to 1,
// where the terminal's own yellow for brown gave 1.6 to 1.
TEST(TerminalColours, EveryRoleReadsWellOnA256ColourTerminal) {
  struct Role {
    const char* what;
    int fg, bg;
  };
  for (const Role& r : {Role{"game text", colours::text_fg, colours::text_bg},
                        Role{"prompt", colours::prompt_fg, colours::prompt_bg},
                        Role{"typed text", colours::typed_fg, colours::typed_bg},
                        Role{"status bar", colours::status_fg, colours::status_bg},
                        Role{"key prompts", colours::key_prompt_fg, colours::key_prompt_bg}}) {
    const double exact = contrast(console_palette[static_cast<std::size_t>(r.fg)],
                                  console_palette[static_cast<std::size_t>(r.bg)]);
    const double shown = contrast(shown_on_256(r.fg), shown_on_256(r.bg));
    EXPECT_GE(shown, 3.0) << r.what;
    EXPECT_GE(shown, 0.85 * exact) << r.what;
  }
}

// Every pair the screen model holds, by role.
struct Role {
  const char* what;
  int fg, bg;
};
constexpr std::array<Role, 8> every_role{{
    {"game text", colours::text_fg, colours::text_bg},
    {"prompt", colours::prompt_fg, colours::prompt_bg},
    {"typed text", colours::typed_fg, colours::typed_bg},
    {"block cursor", colours::cursor_fg, colours::cursor_bg},
    {"status bar's fill", colours::status_fill_fg, colours::status_fill_bg},
    {"status bar", colours::status_fg, colours::status_bg},
    {"key prompts", colours::key_prompt_fg, colours::key_prompt_bg},
    {"left at the end", colours::final_fg, colours::final_bg},
}};

// The sixteen colours of a terminal's own palette, in its numbering (0
// black, 1 red, ... 7 white, then the bright forms): xterm's defaults and
// the Linux console's.
using AnsiPalette = std::array<Rgb, 16>;
constexpr AnsiPalette xterm_palette{{{0x00, 0x00, 0x00},
                                     {0xCD, 0x00, 0x00},
                                     {0x00, 0xCD, 0x00},
                                     {0xCD, 0xCD, 0x00},
                                     {0x00, 0x00, 0xEE},
                                     {0xCD, 0x00, 0xCD},
                                     {0x00, 0xCD, 0xCD},
                                     {0xE5, 0xE5, 0xE5},
                                     {0x7F, 0x7F, 0x7F},
                                     {0xFF, 0x00, 0x00},
                                     {0x00, 0xFF, 0x00},
                                     {0xFF, 0xFF, 0x00},
                                     {0x5C, 0x5C, 0xFF},
                                     {0xFF, 0x00, 0xFF},
                                     {0x00, 0xFF, 0xFF},
                                     {0xFF, 0xFF, 0xFF}}};
constexpr AnsiPalette linux_console_palette{{{0x00, 0x00, 0x00},
                                             {0xAA, 0x00, 0x00},
                                             {0x00, 0xAA, 0x00},
                                             {0xAA, 0x55, 0x00},
                                             {0x00, 0x00, 0xAA},
                                             {0xAA, 0x00, 0xAA},
                                             {0x00, 0xAA, 0xAA},
                                             {0xAA, 0xAA, 0xAA},
                                             {0x55, 0x55, 0x55},
                                             {0xFF, 0x55, 0x55},
                                             {0x55, 0xFF, 0x55},
                                             {0xFF, 0xFF, 0x55},
                                             {0x55, 0x55, 0xFF},
                                             {0xFF, 0x55, 0xFF},
                                             {0x55, 0xFF, 0xFF},
                                             {0xFF, 0xFF, 0xFF}}};

// With eight colours the bright ones come in bold, which both terminals
// show in the bright colour: one check covers eight and sixteen.
TEST(TerminalColours, EveryRoleReadsWellInTheTerminalsOwnSixteen) {
  for (const auto& [name, palette] :
       {std::pair{"xterm", xterm_palette}, std::pair{"Linux console", linux_console_palette}}) {
    for (const Role& r : every_role) {
      const AnsiPair shown = ansi_pair(r.fg, r.bg);
      ASSERT_GE(shown.fg, 0);
      ASSERT_LT(shown.fg, 16);
      ASSERT_GE(shown.bg, 0);
      ASSERT_LT(shown.bg, 8) << "a background is one of the eight";
      EXPECT_GE(contrast(palette[static_cast<std::size_t>(shown.fg)],
                         palette[static_cast<std::size_t>(shown.bg)]),
                4.5)
          << r.what << " in the " << name << "'s palette";
    }
  }
}

// Readable is not enough: what tells the roles apart on the screen stays.
TEST(TerminalColours, TheRolesStayApartInTheTerminalsOwnSixteen) {
  std::set<int> text_area;
  for (const Role& r : {every_role[0], every_role[1], every_role[2], every_role[6]}) {
    text_area.insert(ansi_pair(r.fg, r.bg).fg);
  }
  EXPECT_EQ(text_area.size(), 4u) << "game text, prompt, typing and key prompts";
  const AnsiPair bar = ansi_pair(colours::status_fg, colours::status_bg);
  const AnsiPair fill = ansi_pair(colours::status_fill_fg, colours::status_fill_bg);
  EXPECT_NE(bar.bg, ansi_pair(colours::text_fg, colours::text_bg).bg);
  EXPECT_EQ(fill.bg, bar.bg) << "one bar, one background";
  EXPECT_EQ(ansi_pair(colours::text_fg, colours::text_bg).fg, 6) << "cyan stays cyan";
  EXPECT_EQ(ansi_pair(colours::typed_fg, colours::typed_bg).fg, 9) << "light red stays";
}

TEST(TerminalColours, YellowOnBrownReadsAsTheConsoleShowsIt) {
  EXPECT_NEAR(contrast(console_palette[14], console_palette[6]), 4.9, 0.1);
}

TEST(TerminalColours, DirectColourIsTheRgbValueItself) {
  EXPECT_EQ(direct_colour(console_palette[6]), 0xAA5500);
  EXPECT_EQ(direct_colour(console_palette[15]), 0xFFFFFF);
}

// Down to 20 x 5 the notice fits and names the size wanted, the way out
// and the plain mode; below that it is cut to fit.
TEST(SizeNotice, FitsEveryTerminalItIsShownOn) {
  for (int width = 1; width < 100; ++width) {
    for (int height = 1; height < 24; ++height) {
      const std::vector<std::string> lines = size_notice(width, height);
      ASSERT_LE(lines.size(), static_cast<std::size_t>(height)) << width << " x " << height;
      std::string all;
      for (const std::string& line : lines) {
        ASSERT_LE(line.size(), static_cast<std::size_t>(width)) << width << " x " << height;
        all += line + " ";
      }
      if (width >= 20 && height >= 5) {
        for (const char* needed : {"80 x 24", "Ctrl-C", "quorvane --plain"}) {
          EXPECT_NE(all.find(needed), std::string::npos)
              << needed << " in " << width << " x " << height << ": " << all;
        }
      }
    }
  }
}

TEST(SizeNotice, SaysItAllWhereThereIsRoom) {
  const std::vector<std::string> lines = size_notice(40, 10);
  std::string all;
  for (const std::string& line : lines) all += line + "|";
  EXPECT_EQ(all,
            "Quorvane needs a terminal of at least|80 x 24. This one is 40 x 10: please|"
            "make it larger, or press Ctrl-C to|leave. quorvane --plain plays in any|"
            "terminal.|");
}

}  // namespace
}  // namespace qv
