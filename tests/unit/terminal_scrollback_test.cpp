// The scrollback: what was said, kept from the output events row by row as
// the screen showed it, and the pages PageUp and PageDown show of it.
#include "console/terminal_scrollback.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/screen_renderer.h"
#include "console/terminal_scrollback_view.h"
#include "core/game.h"
#include "scratch_folder.h"
#include "turn/program.h"

namespace qv {
namespace {

bool is_status_bar(const ScreenRow& row) {
  return row.bgs[0] == colours::status_fill_bg;
}

// A row's text, then the colours of its characters that are not blanks,
// one run at a time ("3x12 9x1": twelve in cyan, one in light blue).
std::string inked(const ScreenRow& row) {
  std::string shown = row_text(row) + " |";
  int fg = -1;
  int run = 0;
  const auto end_run = [&] {
    if (run > 0) shown += " " + std::to_string(fg) + "x" + std::to_string(run);
  };
  for (std::size_t c = 0; c < row_length(row); ++c) {
    if (row.chars[c] == ' ') continue;
    if (row.fgs[c] != fg) {
      end_run();
      fg = row.fgs[c];
      run = 0;
    }
    ++run;
  }
  end_run();
  return shown;
}

// What a game on `world` said to `keys` (until they run out), as the
// scrollback kept it, beside the rows its screen showed: every row that
// left the screen but the status bar and the rows below the cursor that a
// clear took (written over, or never written), then the screen down to
// the cursor.
void expect_kept_as_shown(const std::filesystem::path& world, const std::string& keys) {
  test::ScratchFolder play;
  for (const auto& entry : std::filesystem::directory_iterator(world)) {
    if (entry.is_regular_file()) {
      std::filesystem::copy_file(entry.path(), play.path() / entry.path().filename());
    }
  }
  Screen screen;
  ScriptedKeyboard keyboard(keys);
  Game g(screen, keyboard, 1, play.path());
  Scrollback said;
  g.out.add_listener(said);
  std::vector<std::string> shown;
  const auto show = [&](const ScreenRow& row, int r) {
    if (r <= screen.row() && !is_status_bar(row)) shown.push_back(inked(row));
  };
  screen.set_row_sink([&](const ScreenRow& row) {
    int r = 1;
    while (r < screen_rows && &screen.row_cells(r) != &row) ++r;
    show(row, r);
  });
  EXPECT_THROW(run(g), InputExhausted);
  for (int r = 1; r <= screen.row(); ++r) show(screen.row_cells(r), r);
  ASSERT_GT(shown.size(), static_cast<std::size_t>(2 * screen_rows));

  ASSERT_EQ(said.row_count(), shown.size());
  for (std::size_t n = 0; n < shown.size(); ++n) {
    ASSERT_EQ(inked(said.row(n)), shown[n]) << "row " << n;
  }
  EXPECT_TRUE(said.at_command_prompt());
}

TEST(Scrollback, HoldsEveryRowTheScreenShowedButTheStatusBar) {
  // The introduction with its page turn, a long reading, a line edited
  // with Backspace and one within with Left, a line recalled with Up, and
  // a save question.
  const std::string left{'\0', 'K'};
  const std::string up{'\0', 'H'};
  expect_kept_as_shown(QV_SHIPPED_WORLD, "\r\rread proclamation\rn\rlokk\b\bok\rlk" + left +
                                             "oo\r" + up + "\rsave\rone\re\r");
  // A death, its question asked twice, a new start and the Number Imp.
  expect_kept_as_shown(std::filesystem::path(QV_FIXTURE_WORLDS) / "lifecycle",
                       "\r\rsave\nlobby\nn\njump\nxbs\ns\n496\ntake rug\n");
}

// Events as a bare output sends them: lines, a line too long for a row and
// one typed.
struct Said {
  Said() {
    for (int n = 1; n <= 3; ++n) said.text("line " + std::to_string(n), ColourRole::text);
    said.line_end();
  }
  void line(const std::string& s) {
    said.text(s, ColourRole::text);
    s.empty() ? said.paragraph_end() : said.line_end();
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> texts;
    for (std::size_t n = 0; n < said.row_count(); ++n) texts.push_back(row_text(said.row(n)));
    return texts;
  }
  Scrollback said{4};
};

TEST(Scrollback, WrapsLongLinesAndKeepsOnlyTheNewestRows) {
  Said s;
  s.line(std::string(85, 'x'));
  s.line("");
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"line 1line 2line 3", std::string(80, 'x'), "xxxxx",
                                                "", ""}));
  s.line("last");
  EXPECT_EQ(s.rows(), (std::vector<std::string>{std::string(80, 'x'), "xxxxx", "", "last", ""}));
}

// The line being typed is the last row, as the editor shows it: echoed
// keys, rubbed out ones gone, and the whole line after an edit within it.
TEST(Scrollback, ShowsTheLineBeingTypedAsItStands) {
  Said s;
  s.said.text(">", ColourRole::prompt);
  s.said.prompt(PromptKind::command);
  for (const char c : std::string("LOKK")) s.said.key_echoed(c);
  s.said.key_rubbed_out();
  EXPECT_EQ(s.rows().back(), ">LOK");
  s.said.line_edited("LOOK", 3);
  EXPECT_EQ(s.rows().back(), ">LOOK");
  s.said.key_echoed('S');
  EXPECT_EQ(s.rows().back(), ">LOOKS");
  for (int n = 0; n < 8; ++n) s.said.key_rubbed_out();
  EXPECT_EQ(s.rows().back(), ">");
}

TEST(Scrollback, KnowsTheCommandPromptFromTheOtherQuestions) {
  Said s;
  for (const PromptKind kind : {PromptKind::command, PromptKind::number}) {
    s.said.prompt(kind);
    EXPECT_TRUE(s.said.at_command_prompt());
    s.said.typed("GO");
    EXPECT_FALSE(s.said.at_command_prompt());
  }
  for (const PromptKind kind :
       {PromptKind::save_name, PromptKind::restore_name, PromptKind::quit, PromptKind::restart,
        PromptKind::single_key, PromptKind::hit_return, PromptKind::any_key}) {
    s.said.prompt(kind);
    EXPECT_FALSE(s.said.at_command_prompt()) << prompt_kind_name(kind);
  }
}

// Fifty lines and the prompt: 51 rows, pages of 23 rows, a step of 22.
class Paging : public ::testing::Test {
 protected:
  Paging() {
    for (int n = 1; n <= 50; ++n) {
      said.text("line " + std::to_string(n), ColourRole::text);
      said.line_end();
    }
    said.text(">", ColourRole::prompt);
    said.prompt(PromptKind::command);
  }
  // What the note says, or "live".
  std::string after(int second) {
    EXPECT_TRUE(view.take(Key{0, second}, rows));
    return shown();
  }
  std::string shown() const {
    if (!view.scrolled()) return "live";
    const ScreenPage page = view.page(rows);
    return row_text(page[0]).substr(0, row_text(page[0]).find('.'));
  }
  static constexpr int rows = 23;
  Scrollback said;
  ScrollbackView view{said};
};

TEST_F(Paging, PagesBackToTheFirstRowAndForwardToTheLiveScreen) {
  EXPECT_EQ(after(key_page_down), "live");
  EXPECT_EQ(after(key_page_up), " Looking back: lines 7-29 of 51");
  EXPECT_EQ(after(key_page_up), " Looking back: lines 1-23 of 51");
  EXPECT_EQ(after(key_page_up), " Looking back: lines 1-23 of 51");
  EXPECT_EQ(after(key_page_down), " Looking back: lines 23-45 of 51");
  EXPECT_EQ(after(key_page_down), "live");
}

TEST_F(Paging, AnyOtherKeyGoesBackAndIsNotTyped) {
  EXPECT_FALSE(view.take(Key{'l'}, rows));
  EXPECT_FALSE(view.take(Key{0, key_up}, rows));
  for (const Key key : {Key{'l'}, Key{key_return}, Key{0, key_up}}) {
    after(key_page_up);
    EXPECT_TRUE(view.take(key, rows));
    EXPECT_EQ(shown(), "live");
  }
}

TEST_F(Paging, OnlyAtTheCommandPrompt) {
  said.typed("SAVE");
  said.text("Enter save name >", ColourRole::text);
  said.prompt(PromptKind::save_name);
  EXPECT_FALSE(view.take(Key{0, key_page_up}, rows));
  EXPECT_EQ(shown(), "live");
}

TEST(ScrollbackPaging, NothingToPageBackToAtTheStart) {
  Scrollback said;
  ScrollbackView view(said);
  said.text("A short start.", ColourRole::text);
  said.line_end();
  said.prompt(PromptKind::command);
  EXPECT_TRUE(view.take(Key{0, key_page_up}, 23));
  EXPECT_FALSE(view.scrolled());
}

// The note in the status colours on row 1; the page's rows at the foot,
// in their own colours, so a terminal one row short loses only a blank.
TEST_F(Paging, DrawsThePageAtTheFootUnderTheNote) {
  after(key_page_up);
  const ScreenPage page = view.page(rows);
  EXPECT_EQ(page[0][0].bg, colours::status_fill_bg);
  EXPECT_EQ(page[0][1].fg, colours::status_fg);
  EXPECT_EQ(row_text(page[1]), "");
  EXPECT_EQ(row_text(page[2]), "line 7");
  EXPECT_EQ(row_text(page[24]), "line 29");
  EXPECT_EQ(page[24][0].fg, colours::text_fg);
  EXPECT_LE(ScrollbackView::note(19977, 20000, 20000).size(),
            static_cast<std::size_t>(screen_cols - 1));
}

}  // namespace
}  // namespace qv
