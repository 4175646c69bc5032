// A game on the transfer fixture world for the carrying and two-object
// tests: state is set up directly, each command goes through recognition and
// dispatch as the turn loop would run it, and the reply is read off the
// screen model.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "describe/room.h"
#include "describe/room_record.h"
#include "parser/command_split.h"
#include "scripted_game.h"
#include "state/catalogue.h"
#include "state/display_name.h"
#include "totals_check.h"
#include "transfer/accounting.h"
#include "transfer/containers.h"
#include "turn/startup.h"
#include "turn/turn_pass.h"

namespace qv::transfer_test {

using namespace objects;

// The fixture's own objects beside those the engine gives a role.
namespace extra {
inline constexpr int goblet = 79;   // 25 points, weight 8, size 6
inline constexpr int anvil = 80;    // weight exactly 100
inline constexpr int boulder = 81;  // listed, fixed, weight 150
inline constexpr int feather = 82;  // 5 points, weight 0, size 1
inline constexpr int brick = 83;    // weight 60, size 10
inline constexpr int newt = 84;     // the first of 17 toy animals, 84..100
inline constexpr int last_toy = 100;
}  // namespace extra

inline std::filesystem::path world_dir() {
  return std::filesystem::path(QV_FIXTURE_WORLDS) / "transfer";
}

using test::holders;

class TransferGame : public test::ScriptedGame {
 public:
  TransferGame() : ScriptedGame(world_dir()) {
    prepare_new_game(g);
    g.out.text_colour();
    enter(rooms::start);
    output();
  }

  GameState& s() { return g.s; }

  // The player is in `room` as after arriving there, without the output.
  void enter(int room) {
    g.s.current_room = static_cast<num>(room);
    read_room_record(g, room);
    read_room_fields(g);
    load_room_text(g);
  }

  // Puts object i into the player's hands, totals and all.
  void hold(int i) {
    if (g.s.location(i) == loc::carried) return;
    g.s.location(i) = loc::carried;
    account_pick_up(g.s, i);
  }

  // Moves object i (not carried) to a location, keeping holders' totals.
  void place(int i, int where) {
    ASSERT_NE(g.s.location(i), loc::carried) << "use hold() for the hands";
    const int was = g.s.location(i);
    g.s.location(i) = static_cast<num>(where);
    for (const test::Holder& h : holders) {
      if (h.code == was || h.code == where) recount_contents(g.s, h.object);
    }
  }

  // One command, recognised and run as the turn loop would; the reply lines.
  std::vector<std::string> run(const std::string& command) {
    GameState& st = g.s;
    st.command_text = command;
    tidy_and_cut(st);
    TurnState turn;
    Next next = Next::parse;
    while (next == Next::parse) next = parse_command(g, turn);
    last_next = next;
    return output();
  }

  // The reply as one string, each line ended by "\n".
  std::string reply(const std::string& command) {
    std::string text;
    for (const std::string& line : run(command)) text += line + "\n";
    return text;
  }

  // Every row printed since the last call, up to the cursor's line, blank
  // rows kept; then a clear screen.
  std::vector<std::string> output() {
    return take_rows(screen.col() > 1 ? screen.row() : screen.row() - 1);
  }

  Next last_next = Next::top;
};

// The four totals and every holder's count and load against a recount of the
// object table. `awards` is the score not owed to carried objects.
inline ::testing::AssertionResult totals_recount(const GameState& s, int awards = 0) {
  return test::totals_match_recount(s, awards);
}

// One row of a reply table: a starting state, a command, the reply it must
// give and the state it must leave. The totals must recount afterwards.
struct Case {
  const char* name;
  std::function<void(TransferGame&)> setup;
  const char* command;
  std::string reply;  // every line ended by "\n"
  std::function<void(TransferGame&)> check;
};

inline void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.command);
    TransferGame t;
    if (c.setup) c.setup(t);
    const bool consistent_before = totals_recount(t.s());
    EXPECT_EQ(t.reply(c.command), c.reply);
    if (c.check) c.check(t);
    if (consistent_before) {
      EXPECT_TRUE(totals_recount(t.s()));
    }
  }
}

}  // namespace qv::transfer_test
