// Saving and restoring through real files in a scratch folder: every value
// comes back, a bad name or a bad file changes nothing, and a failed save
// never harms the save before it.
#include "lifecycle/save_restore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <vector>

#include "describe/room.h"
#include "describe/room_record.h"
#include "lifecycle/death.h"
#include "lifecycle/meta_commands.h"
#include "lifecycle/saved_games.h"
#include "lifecycle_fixture.h"
#include "rules/imp.h"
#include "state/catalogue.h"
#include "state/display_name.h"
#include "unprivileged.h"

namespace qv {
namespace {

using lifecycle_test::file_text;
using lifecycle_test::LifecycleGame;
using lifecycle_test::saved_text;
using lifecycle_test::write_file;

// Command numbers as run_meta_command takes them. The wait command serves as a probe: it prints
// one known line, so a room description still pending would show up beside it.
constexpr int save_command = 6;
constexpr int restore_command = 7;
constexpr int wait_command = 4;
// A room of the fixture world that is described only as very dark.
constexpr int dark_cellar = 4;

// Every saved value by name, read straight from the state, so the round
// trip is checked independently of the file format's own code.
std::vector<std::pair<std::string, int>> saved_values(const GameState& s) {
  std::vector<std::pair<std::string, int>> v;
  const auto add = [&v](std::string name, int value) { v.emplace_back(std::move(name), value); };
  add("moves", s.moves);
  add("score", s.score);
  add("previous_room", s.previous_room);
  add("current_room", s.current_room);
  add("description_mode", s.description_mode);
  add("shifting_room", s.shifting_room);
  add("imp_question", s.imp_question);
  add("carried_count", s.carried_count);
  add("carried_weight", s.carried_weight);
  add("player_weight", s.player_weight);
  add("lamp_lit", s.lamp_lit);
  add("potion_drunk", s.potion_drunk);
  add("garment_worn", s.garment_worn);
  add("knapsack_worn", s.knapsack_worn);
  add("rod_inserted", s.rod_inserted);
  add("lever_pulled", s.lever_pulled);
  add("scroll_fallen", s.scroll_fallen);
  add("parchment_read", s.parchment_read);
  add("scroll_read", s.scroll_read);
  add("brazbor_said", s.brazbor_said);
  add("kraznya_said", s.kraznya_said);
  add("passage_opened", s.passage_opened);
  add("dial_combination", s.dial_combination);
  add("dial_setting", s.dial_setting);
  add("witch_told_number", s.witch_told_number);
  add("hatch_open", s.hatch_open);
  add("pyramid_in_holder", s.pyramid_in_holder);
  add("button_spare", s.button_spare);
  add("button_error", s.button_error);
  for (int b = 1; b <= 5; ++b) add("button_done" + std::to_string(b), s.button_done[b]);
  add("button_presses", s.button_presses);
  add("balance_tipped", s.balance_tipped);
  add("weight_in_130_132", s.weight_in_130_132);
  add("weight_in_133_135", s.weight_in_133_135);
  add("imp_active", s.imp_active);
  add("imp_gift_shown", s.imp_gift_shown);
  for (int i = 1; i <= max_objects; ++i) {
    for (int c = 1; c <= object_columns; ++c) {
      add("OBJ(" + std::to_string(i) + "," + std::to_string(c) + ")", s.obj(i, c));
    }
    add("container_load" + std::to_string(i), s.container_load[i]);
    add("container_count" + std::to_string(i), s.container_count[i]);
  }
  for (int r = 1; r <= max_rooms; ++r) {
    add("door_open" + std::to_string(r), s.door_open[r]);
    add("door_locked" + std::to_string(r), s.door_locked[r]);
    add("room_alt" + std::to_string(r), s.room_alt[r]);
    add("room_visited" + std::to_string(r), s.room_visited[r]);
  }
  return v;
}

// Gives every saved value something other than a new game's value, within
// the range a sound file may hold; the "any" values negative.
void change_every_value(GameState& s) {
  // Each call of `any` gives a new number, -101, -102 and so on, so two values exchanged in the
  // file cannot look right. About 1200 calls are made, which stays far inside 16 bits.
  int k = 0;
  const auto any = [&k] { return static_cast<num>(-100 - ++k); };
  const auto flip = [](bool& flag) { flag = !flag; };
  s.moves = -7;
  s.score = any();
  s.previous_room = 52;
  s.current_room = 3;
  s.description_mode = 2;
  s.shifting_room = 46;
  // Moves to the next question and wraps within 1 to 5: 2 becomes 3 and 5 becomes 1. The result
  // always differs from a valid start value and stays valid. The dial's combination below is moved
  // the same way within 1 to 1000.
  s.imp_question = static_cast<num>(s.imp_question % 5 + 1);
  s.carried_count = any();
  s.carried_weight = any();
  s.player_weight = any();
  // Flags can hold only two values, so flipping is the one change that surely differs from the new
  // game.
  for (bool* flag :
       {&s.lamp_lit,          &s.potion_drunk,   &s.garment_worn,      &s.knapsack_worn,
        &s.rod_inserted,      &s.lever_pulled,   &s.scroll_fallen,     &s.parchment_read,
        &s.scroll_read,       &s.brazbor_said,   &s.kraznya_said,      &s.passage_opened,
        &s.witch_told_number, &s.hatch_open,     &s.pyramid_in_holder, &s.button_spare,
        &s.button_error,      &s.balance_tipped, &s.imp_active,        &s.imp_gift_shown}) {
    flip(*flag);
  }
  s.dial_combination = static_cast<num>(s.dial_combination % 1000 + 1);
  s.dial_setting = any();
  for (int b = 1; b <= 5; ++b) flip(s.button_done[b]);
  s.button_presses = any();
  s.weight_in_130_132 = any();
  s.weight_in_133_135 = any();
  // Only codes a sound file may hold, so 503 is left out; the rooms 2 and 53 have to exist in the
  // fixture world.
  const num codes[] = {0, 2, 53, 500, 501, 502, 504, 505, 506, 507, 1000};
  for (int i = 1; i <= max_objects; ++i) {
    for (int c = 1; c <= object_columns; ++c) {
      // Location is the one column with a limited range. A number from `any` would be refused
      // there, while the other columns take any 16-bit value.
      if (c != col::location) {
        s.obj(i, c) = any();
        continue;
      }
      // Starts at entry i % 11 and steps on if the object is already there. The codes all differ,
      // so one step is enough: object 1 starts at code 2, and if it already lies in room 2 it goes
      // to 53.
      std::size_t pick = static_cast<std::size_t>(i);
      while (codes[pick % std::size(codes)] == s.obj(i, c)) ++pick;
      s.obj(i, c) = codes[pick % std::size(codes)];
    }
    s.container_load[i] = any();
    s.container_count[i] = any();
  }
  for (int r = 1; r <= max_rooms; ++r) {
    flip(s.door_open[r]);
    flip(s.door_locked[r]);
    s.room_alt[r] = any();
    flip(s.room_visited[r]);
  }
}

// The name is typed ahead, because save_game asks for it and reads the answer from the waiting
// input.
void save_as(LifecycleGame& t, const std::string& name) {
  t.type(name + "\n");
  save_game(t.g);
}

// Returns what restore_game says: true when the game was replaced. A refusal leaves its message in
// the output for the caller to check.
bool restore_from(LifecycleGame& t, const std::string& name) {
  t.type(name + "\n");
  return restore_game(t.g);
}

// Hidden files are listed too, so a temporary save file left behind would be noticed. Sorting is
// needed because the directory iterator gives no fixed order.
std::vector<std::string> folder_listing(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SaveRestoreTest, EveryValueComesBackThroughAFile) {
  LifecycleGame t;
  change_every_value(t.g.s);
  const auto changed = saved_values(t.g.s);
  // An empty entry at index 0 lets the list be indexed by object number, which starts at 1.
  std::vector<std::string> changed_names{""};
  for (int i = 1; i <= t.g.s.vocab.object_count; ++i)
    changed_names.push_back(display_name(t.g.s, i));
  // The Imp waits in the changed game, so the name is typed in digits.
  save_as(t, "123456789");
  // A name is cut to eight characters, so the ninth digit is dropped from the file's name.
  EXPECT_TRUE(std::filesystem::is_regular_file(t.dir() / "12345678.SAV"));

  LifecycleGame fresh;
  // Taken before the restore. The loop below uses it to prove that each value really was changed;
  // a value equal to the new game's would pass even if it were never saved.
  const auto new_game = saved_values(fresh.g.s);
  // The second game has a folder of its own, so the file has to be carried over. Nothing but the
  // file links the two games.
  std::filesystem::copy_file(t.dir() / "12345678.SAV", fresh.dir() / "12345678.SAV");
  ASSERT_TRUE(restore_from(fresh, "123456789"));
  const auto restored = saved_values(fresh.g.s);
  ASSERT_EQ(restored.size(), changed.size());
  for (std::size_t i = 0; i < changed.size(); ++i) {
    EXPECT_EQ(restored[i], changed[i]);
    EXPECT_NE(changed[i].second, new_game[i].second) << changed[i].first << " was not changed";
  }
  for (int i = 1; i <= fresh.g.s.vocab.object_count; ++i) {
    EXPECT_EQ(display_name(fresh.g.s, i), changed_names[static_cast<std::size_t>(i)]);
  }
}

TEST(SaveRestoreTest, SavingPrintsNothingAndLeavesOnlyTheSaveFile) {
  LifecycleGame t;
  // Taking the output empties it, so the lines read after the save are the save's alone.
  t.output();
  const auto before = folder_listing(t.dir());
  save_as(t, "cave");
  const auto lines = t.output();
  ASSERT_EQ(lines.size(), 1u);
  // The question shows the typed name in capitals, while the file keeps it as typed: cave.SAV.
  EXPECT_EQ(lines[0], "Enter save name >CAVE");
  auto expected = before;
  expected.push_back("cave.SAV");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder_listing(t.dir()), expected);
}

TEST(SaveRestoreTest, SavingAgainOverwritesAndLongNamesShareTheirFirstEight) {
  LifecycleGame t;
  t.g.s.score = 5;
  save_as(t, "adventurer");
  t.g.s.score = 40;
  save_as(t, "adventure");  // the same first eight characters
  // A third score that was never saved: 40 afterwards can only come from the second save, and 5
  // would mean that the overwrite failed.
  t.g.s.score = 99;
  ASSERT_TRUE(restore_from(t, "adventur"));
  EXPECT_EQ(t.g.s.score, 40);
  const auto names = folder_listing(t.dir());
  // Looks for "SAV" anywhere in a name, so a leftover temporary file of the form
  // .adventur.SAV.x.tmp would be counted as well.
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [](const std::string& n) { return n.find("SAV") != std::string::npos; }),
            1);
}

// A restore that fails leaves the game exactly as it was, says why in one
// line, and leaves nothing to describe after the next command.
// The refusal `message`, on as many lines as it has, after the question.
void expect_restore_refused(LifecycleGame& t, const std::string& name,
                            const std::vector<std::string>& message) {
  // The room is described before the attempt, so nothing is pending. Any description after the
  // refusal must then come from the failed restore. Callers should note that this moves the game
  // to the start room.
  t.g.s.current_room = rooms::start;
  describe_room(t.g);
  t.output();
  const std::string before = saved_text(t.g.s);
  const auto visited = t.g.s.room_visited;
  t.type(name + "\n");
  // A refused restore still returns Next::top, like one that works; only the output and the state
  // tell them apart.
  EXPECT_EQ(run_meta_command(t.g, restore_command), Next::top);
  const auto lines = t.output();
  // One line more than the message, for the question with the typed name on it.
  ASSERT_EQ(lines.size(), message.size() + 1) << name;
  for (std::size_t i = 0; i < message.size(); ++i) EXPECT_EQ(lines[i + 1], message[i]) << name;
  EXPECT_EQ(saved_text(t.g.s), before) << name;
  EXPECT_EQ(t.g.s.room_visited, visited) << name;
  // If the failed restore had left a description pending, this command would print it along with
  // its own line.
  run_meta_command(t.g, wait_command);
  EXPECT_EQ(t.text(), "Time passes ...\n") << name;
}

TEST(SaveRestoreTest, MissingGameIsReportedAndChangesNothing) {
  LifecycleGame t;
  expect_restore_refused(t, "nosuch", {"There is no saved game of that name."});
}

TEST(SaveRestoreTest, NamesThatCannotBeFilesAreRefusedAndNeverLeaveTheFolder) {
  LifecycleGame t;
  // A sound save just outside the game's folder must stay out of reach.
  const std::filesystem::path outside = t.dir().parent_path() / "qvlcout.SAV";
  // The file is a sound save of this very world. If a typed path ever reached it, the restore
  // would succeed and the expected refusal would not appear.
  write_file(outside, lifecycle_test::saved_text(t.g.s));
  const char* refusal = "A saved game's name may hold only letters, digits, \"-\" and \"_\".";
  // A way up to the parent, a bare "..", an absolute path, a dot and a blank: each holds a
  // character outside letters, digits, "-" and "_".
  for (const char* name : {"../qvlcout", "..", "/tmp/x", "a.b", "my game"}) {
    expect_restore_refused(t, name, {refusal});
  }
  std::filesystem::remove(outside);

  // The same rule on the saving side, where a name let through would create a file outside the
  // folder.
  const auto before = folder_listing(t.dir());
  save_as(t, "../qvlcout");
  EXPECT_EQ(t.output().back(), refusal);
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_EQ(folder_listing(t.dir()), before);
}

// Rewrites value `field` (from 0) of line `line` (from 1) of a save file.
std::string with_value(const std::string& text, int line, int field, const std::string& value) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  std::vector<std::string> fields;
  std::string& target = lines.at(static_cast<std::size_t>(line - 1));
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = target.find(',', from);
    // Without a further comma the length runs past the end and substr stops at the end of the
    // line, which gives the last field.
    fields.push_back(target.substr(from, comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  fields.at(static_cast<std::size_t>(field)) = value;
  target.clear();
  // The comma depends on the position and not on the text so far, so an empty first field keeps
  // its separator.
  for (std::size_t f = 0; f < fields.size(); ++f) target += (f ? "," : "") + fields[f];
  std::string joined;
  for (const std::string& l : lines) joined += l + "\r\n";
  return joined;
}

// A way to spoil a sound file: `apply` gets the good text and returns a changed copy. It is a
// plain function pointer, so the lambdas in the table cannot capture anything.
struct Damage {
  const char* what;
  std::string (*apply)(const std::string& good);
};

// Line numbers of the format: 1..7 the counters, 8.. the object table
// (OBJ(i, c) on line 8 + 9(i - 1) + c - 1), then loads, rooms and names.
constexpr int object_line(int i, int c) {
  return 8 + 9 * (i - 1) + (c - 1);
}

// All of these must give the one message for damage, not the one for another world. Cutting four
// characters removes the CR LF, the closing quote and the character before it. Cutting at the
// first quote leaves only numbers, as names alone are quoted. The binary text is given its length
// of 12 because it holds a zero byte that would otherwise end it.
const Damage damages[] = {
    {"an empty file", [](const std::string&) { return std::string(); }},
    {"cut in half", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
    {"the last name cut", [](const std::string& s) { return s.substr(0, s.size() - 4); }},
    {"no names at all", [](const std::string& s) { return s.substr(0, s.find('"')); }},
    {"moves not a number", [](const std::string& s) { return with_value(s, 1, 0, "abc"); }},
    {"score beyond 16 bits", [](const std::string& s) { return with_value(s, 1, 1, "40000"); }},
    {"current room 0", [](const std::string& s) { return with_value(s, 1, 3, "0"); }},
    {"current room 999", [](const std::string& s) { return with_value(s, 1, 3, "999"); }},
    {"previous room negative", [](const std::string& s) { return with_value(s, 1, 2, "-1"); }},
    {"lamp flag 2", [](const std::string& s) { return with_value(s, 1, 4, "2"); }},
    {"imp question 0", [](const std::string& s) { return with_value(s, 2, 3, "0"); }},
    {"imp question 6", [](const std::string& s) { return with_value(s, 2, 3, "6"); }},
    {"description mode 3", [](const std::string& s) { return with_value(s, 7, 1, "3"); }},
    {"location 503",
     [](const std::string& s) { return with_value(s, object_line(1, 2), 0, "503"); }},
    {"location 2000",
     [](const std::string& s) { return with_value(s, object_line(80, 2), 0, "2000"); }},
    {"a fraction", [](const std::string& s) { return with_value(s, 1, 0, "1.5"); }},
    {"binary noise",
     [](const std::string&) { return std::string("\x01\xff\x00\x7f garbage", 12); }},
};

TEST(SaveRestoreTest, DamagedFilesAreRefusedAndChangeNothing) {
  LifecycleGame t;
  t.g.s.score = 30;
  save_as(t, "good");
  const std::string good = file_text(t.dir() / "good.SAV");
  ASSERT_TRUE(restore_from(t, "good"));  // the untouched file is sound
  // Score and moves now differ from the good file's. A restore that took over values before it met
  // the damage would bring the 30 back.
  t.g.s.score = 12;
  t.g.s.moves = 9;
  for (const Damage& damage : damages) {
    const std::string bad = damage.apply(good);
    // Guards the table itself: a change that altered nothing would leave a sound file, and the
    // refusal expected below would make no sense.
    ASSERT_NE(bad, good) << damage.what;
    write_file(t.dir() / "bad.SAV", bad);
    expect_restore_refused(t, "bad", {"That saved game is damaged and cannot be restored."});
    EXPECT_EQ(t.g.s.score, 12) << damage.what;
  }
}

// A new game of another fixture world is a save made against that world.
TEST(SaveRestoreTest, ASaveOfAnotherWorldIsToldSoAndChangesNothing) {
  LifecycleGame t;
  t.g.s.score = 12;
  // story.beg has the form of a save file, so another world's copy serves as a save made there.
  // Each copy goes to the same name, hence the permission to overwrite.
  for (const char* other : {"describe", "compiler-valid", "transfer"}) {
    std::filesystem::copy_file(std::filesystem::path(QV_FIXTURE_WORLDS) / other / "story.beg",
                               t.dir() / "other.SAV",
                               std::filesystem::copy_options::overwrite_existing);
    expect_restore_refused(
        t, "other",
        {"That saved game belongs to a different version of the world", "and cannot be restored."});
    EXPECT_EQ(t.g.s.score, 12) << other;
  }
  // The world's own new game restores.
  std::filesystem::copy_file(t.dir() / "story.beg", t.dir() / "own.SAV");
  // Proves that the refusals above come from the other worlds and not from the kind of file.
  EXPECT_TRUE(restore_from(t, "own"));
}

TEST(SaveRestoreTest, ASuccessfulRestoreDescribesTheRoomAfreshEvenInBriefMode) {
  LifecycleGame t;
  // The room has been described once before the save, and a visited room is where brief mode would
  // leave the description out. The game then moves away, so the restored room differs from the
  // current one.
  t.g.s.current_room = rooms::transition_52;
  describe_room(t.g);
  save_as(t, "outside");
  t.g.s.current_room = rooms::start;
  describe_room(t.g);
  t.output();
  t.type("outside\n");
  EXPECT_EQ(run_meta_command(t.g, restore_command), Next::top);
  const std::string text = t.text();
  EXPECT_EQ(t.g.s.current_room, 52);
  // Both the room's title and the first words of its description must follow the question, so the
  // full text was printed.
  EXPECT_NE(text.find("Enter restore name >OUTSIDE\n\nOutside the Counting House\n"
                      "A brass plate by the door"),
            std::string::npos)
      << text;
  EXPECT_EQ(t.g.s.room_visited[52], 1);
  // The room is described once: the next command does not describe it.
  run_meta_command(t.g, wait_command);
  EXPECT_EQ(t.text(), "Time passes ...\n");
}

TEST(SaveRestoreTest, TheImpsInputModeFollowsTheRestoredGame) {
  LifecycleGame t;
  t.g.s.current_room = rooms::imp_room;
  t.g.s.imp_active = 1;
  t.g.s.imp_question = 2;
  // This save is made while the Imp waits and the next one while he does not. "12" is all digits
  // as well because it is typed again later, after the first restore has set him waiting.
  save_as(t, "53");  // names typed while he waits are digits
  t.g.s.imp_active = 0;
  t.g.s.current_room = rooms::start;
  save_as(t, "12");

  // The expected answer is not among the saved values. Cleared here, it must be worked out again
  // from the restored question: question 2 gives 3120.
  t.g.s.imp_expected = 0;
  ASSERT_TRUE(restore_from(t, "53"));
  EXPECT_TRUE(imp_wants_digits(t.g.s));
  EXPECT_EQ(t.g.s.imp_expected, 3120);

  // Restoring the second game has to end the digits mode that the first restore switched on.
  ASSERT_TRUE(restore_from(t, "12"));
  EXPECT_FALSE(imp_wants_digits(t.g.s));
}

// His fatal answer ends the Imp's wait: the death path's restore name, like
// every line after it, takes letters.
TEST(SaveRestoreTest, AfterTheImpsFatalAnswerTheRestoreNameTakesLetters) {
  LifecycleGame t;
  t.g.s.current_room = rooms::start;
  save_as(t, "lobby");
  t.g.s.current_room = rooms::imp_room;
  imp_greets(t.g);
  // With six wrong answers already counted, the next one is fatal and imp_hears returns
  // Next::death.
  t.g.s.imp_wrong_answers = 6;
  ASSERT_EQ(imp_hears(t.g, "l", load_room_unseen), Next::death);
  t.output();
  // The "r" answers the question on the death path as a single key; "lobby" and the line end are
  // then read as the name. In digits mode those letters would not come through.
  t.type("rlobby\n");
  EXPECT_EQ(death(t.g), Next::top);
  EXPECT_NE(t.text().find("Enter restore name >LOBBY\n"), std::string::npos);
  EXPECT_EQ(t.g.s.current_room, rooms::start);
}

TEST(SaveRestoreTest, FailedSaveKeepsTheEarlierSaveWhenTheDiskFills) {
  LifecycleGame t;
  t.g.s.score = 20;
  save_as(t, "keep");
  const std::string earlier = file_text(t.dir() / "keep.SAV");
  const auto listing = folder_listing(t.dir());
  t.output();

  // A file size limit makes writes fail part way, as a full disk would.
  rlimit old_limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // By default this signal ends the process when a write passes the size limit. Ignored, the write
  // fails with an error that the save can report.
  const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  // The limit of 1024 bytes falls in the middle of a save: its 1907 lines of numbers take at least
  // three bytes each, over 5700 in all. Only the soft limit is lowered, so it can be raised again
  // without special rights. Both settings hold for the whole process and must be put back before
  // anything else writes.
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // A changed score makes the new save differ from the old one, so comparing the files shows
  // whether the earlier save was touched.
  t.g.s.score = 21;
  save_as(t, "keep");
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  ::signal(SIGXFSZ, old_handler);

  const auto lines = t.output();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "Warning - output disk is full!");
  EXPECT_EQ(file_text(t.dir() / "keep.SAV"), earlier);
  EXPECT_EQ(folder_listing(t.dir()), listing);  // the temporary file is gone
}

TEST(SaveRestoreTest, FailedSaveInAReadOnlyFolderWarnsAndKeepsTheEarlierSave) {
  // Run without root's rights, since root is not held back by permission bits and both saves would
  // succeed.
  test::as_unprivileged_user([] {
    LifecycleGame t;
    save_as(t, "keep");
    const std::string earlier = file_text(t.dir() / "keep.SAV");
    t.output();
    // Without the write bit no file can be created or replaced in the folder, while reading still
    // works.
    std::filesystem::permissions(
        t.dir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    t.g.s.score = 21;
    save_as(t, "keep");
    save_as(t, "other");
    // The rights are given back before the checks, so that files can be read and the scratch
    // folder removed even if an assertion ends the test early.
    std::filesystem::permissions(t.dir(), std::filesystem::perms::owner_all);
    const auto lines = t.output();
    // Each failed save prints three lines, the question, a blank line and the warning, so the
    // warnings stand at 2 and 5.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "Warning - output disk is write-protected!");
    EXPECT_EQ(lines[5], "Warning - output disk is write-protected!");
    EXPECT_EQ(file_text(t.dir() / "keep.SAV"), earlier);
    EXPECT_FALSE(std::filesystem::exists(t.dir() / "other.SAV"));
  });
}

TEST(SaveRestoreTest, AReadOnlySaveFileIsNotReplaced) {
  test::as_unprivileged_user([] {
    LifecycleGame t;
    save_as(t, "keep");
    const std::string earlier = file_text(t.dir() / "keep.SAV");
    // The folder stays writable here. Renaming another file onto this one would need rights on the
    // folder only, so the file's own mode has to be respected for the save to be refused.
    std::filesystem::permissions(t.dir() / "keep.SAV", std::filesystem::perms::owner_read);
    t.output();
    t.g.s.score = 21;
    save_as(t, "keep");
    EXPECT_EQ(t.output().back(), "Warning - output disk is write-protected!");
    EXPECT_EQ(file_text(t.dir() / "keep.SAV"), earlier);
  });
}

// A kill while saving leaves a hidden temporary file; the next save into
// the folder removes those older than the game, and nothing else.
TEST(SaveRestoreTest, SavingRemovesTemporaryFilesOlderThanTheGame) {
  LifecycleGame t;
  const auto hour = std::chrono::hours(1);
  // Sets a file's time relative to the start of the game: an age of one hour puts it an hour
  // before, and minus one hour puts it an hour after.
  const auto write_aged = [&](const std::string& name, auto age) {
    write_file(t.dir() / name, "left over");
    std::filesystem::last_write_time(t.dir() / name, t.g.started - age);
  };
  // Only this file meets both conditions: its name is a save's name between a dot and six
  // characters with ".tmp", and it is older than the game. The others fail on age, on the form of
  // the name, or on having five characters instead of six.
  write_aged(".keep.SAV.a1B2c3.tmp", hour);   // killed before this game began
  write_aged(".keep.SAV.d4E5f6.tmp", -hour);  // another game's, being written
  write_aged(".notes.tmp", hour);             // not a temporary file's name
  write_aged("old.tmp", hour);
  write_aged(".keep.SAV.short.tmp", hour);
  const std::vector<std::string> kept = {".keep.SAV.d4E5f6.tmp", ".keep.SAV.short.tmp",
                                         ".notes.tmp", "old.tmp"};
  // Listed after the leftovers are written, so the expected result is this list less the one stale
  // file and plus the new save.
  const auto world = folder_listing(t.dir());
  save_as(t, "other");
  std::vector<std::string> expected = world;
  expected.erase(std::find(expected.begin(), expected.end(), ".keep.SAV.a1B2c3.tmp"));
  expected.push_back("other.SAV");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder_listing(t.dir()), expected);
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(t.dir() / name)) << name;
}

TEST(SaveRestoreTest, AnyOtherWriteFailureIsReportedAndTheGameGoesOn) {
  LifecycleGame t;
  // A folder that already has the save's name cannot be replaced by a file, which is neither a
  // full disk nor a protected one.
  std::filesystem::create_directory(t.dir() / "cave.SAV");
  t.output();
  save_as(t, "cave");
  const auto lines = t.output();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "");
  // Searching backwards from position 0 makes this a test of the beginning only; the reason in
  // brackets is left open.
  EXPECT_EQ(lines[2].rfind("Warning - the game could not be saved (", 0), 0u) << lines[2];
  EXPECT_TRUE(std::filesystem::is_directory(t.dir() / "cave.SAV"));
}

TEST(SaveRestoreTest, SavingNeverWritesThroughAFilePlantedAtATemporaryName) {
  LifecycleGame t;
  // A hard link to another file where a temporary save file could be
  // looked for, and one left behind by a game that was killed.
  const std::filesystem::path victim = t.dir() / "victim.txt";
  write_file(victim, "not to be touched");
  std::filesystem::create_hard_link(victim, t.dir() / ".cave.SAV.tmp");
  write_file(t.dir() / ".cave.SAV.k1ll3d.tmp", "half a save");
  save_as(t, "cave");
  // Compared inside EXPECT_TRUE so that a failure prints the message and not a whole save file.
  EXPECT_TRUE(file_text(victim) == "not to be touched") << "the planted link was written through";

  t.output();
  constexpr int games_command = 20;
  run_meta_command(t.g, games_command);
  const auto lines = t.output();
  // One save and the free space: neither the planted link nor the half-written file is listed as a
  // game.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("cave.SAV ", 0), 0u) << lines[0];
  EXPECT_TRUE(restore_from(t, "cave"));
}

TEST(SaveRestoreTest, GamesListsTheSaveFilesThenTheFreeSpace) {
  LifecycleGame t;
  constexpr int games_command = 20;
  run_meta_command(t.g, games_command);
  auto lines = t.output();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "There are no saved games here.");
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(" +[0-9]+ Bytes free"))) << lines[1];

  // Saved in reverse order, so the listing has to sort by name and cannot just follow the order of
  // creation.
  save_as(t, "zebra");
  save_as(t, "aardvark");
  write_file(t.dir() / "notes.txt", "not a game");
  t.output();
  run_meta_command(t.g, games_command);
  lines = t.output();
  ASSERT_EQ(lines.size(), 3u);
  const std::regex entry(
      "([a-z]+\\.SAV) +([0-9]+) bytes  [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[0], m, entry)) << lines[0];
  EXPECT_EQ(m[1], "aardvark.SAV");
  EXPECT_EQ(std::stoul(m[2]), std::filesystem::file_size(t.dir() / "aardvark.SAV"));
  ASSERT_TRUE(std::regex_match(lines[1], m, entry)) << lines[1];
  EXPECT_EQ(m[1], "zebra.SAV");
  EXPECT_TRUE(std::regex_search(lines[2], std::regex("^ +[0-9]+ Bytes free$")));
  // The sizes and the free space stand in one column.
  EXPECT_EQ(lines[0].find(" bytes"), lines[2].find(" Bytes free"));
}

TEST(SaveRestoreTest, RestoreOnTheDeathPathIntoADarkRoomDescribesItOnce) {
  LifecycleGame t;
  t.g.s.current_room = dark_cellar;
  describe_room(t.g);
  save_as(t, "dark");
  t.g.s.current_room = rooms::start;
  describe_room(t.g);
  t.output();
  // One key for the question on the death path, then the name, all typed ahead.
  t.type("rdark\n");
  EXPECT_EQ(death(t.g), Next::top);
  const std::string text = t.text();
  // A dark room gives only this message in place of its description, and it must come right after
  // the question.
  EXPECT_NE(text.find("Enter restore name >DARK\n\nIt's very dark in here.\n"), std::string::npos)
      << text;
  // The next meta command does not describe the room again.
  run_meta_command(t.g, wait_command);
  EXPECT_EQ(t.text(), "Time passes ...\n");
}

TEST(SaveRestoreTest, AFailedRestoreOnTheDeathPathAsksTheQuestionAgain) {
  LifecycleGame t;
  t.output();
  // The first answer asks for a restore that fails. The "q" that follows is used only if the
  // question comes again, and it ends the program.
  t.type("rnosuch\n");
  t.type("q");
  // Quitting does not return to the caller, so the end of the program is caught here and its
  // status checked.
  const ProgramEnd end = lifecycle_test::expect_program_end([&] { death(t.g); });
  EXPECT_EQ(end.status, 0);
  const auto lines = t.output();
  const auto question =
      std::find(lines.begin(), lines.end(), "Do you wish to Begin again Restore or Quit? [B/R/Q]");
  ASSERT_NE(question, lines.end());
  // Four lines must exist from the question on, or the indexing below would run past the end of
  // the list.
  ASSERT_GE(lines.end() - question, 4);
  EXPECT_EQ(question[1], "Enter restore name >NOSUCH");
  EXPECT_EQ(question[2], "There is no saved game of that name.");
  EXPECT_EQ(question[3], "Do you wish to Begin again Restore or Quit? [B/R/Q]");
}

}  // namespace
}  // namespace qv
