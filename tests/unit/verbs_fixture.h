// The one-object verbs played on the catalogue fixture: every numbered role
// of the engine in plain words, rooms 1..140 in an east-west corridor, a hub
// (room 141) below room 2 with a short way to each puzzle room, and texts
// that read "Text N.". Each command goes through the real turn loop.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "describe/room.h"
#include "lifecycle/state_file.h"
#include "session.h"
#include "state/catalogue.h"
#include "state/display_name.h"
#include "totals_check.h"
#include "transfer/accounting.h"
#include "transfer/containers.h"

namespace qv::verbs_test {

using namespace objects;

inline const std::string world = QV_FIXTURE_WORLDS "/catalogue";

// The fixture's hub and the objects it gives no role of their own.
inline constexpr int hub = 141;
inline constexpr int vase = 66;   // a plain portable object, in room 2
inline constexpr int crown = 67;  // 50 points
inline constexpr int pebble = 4;

using test::holders;

// The score the handlers award beside the points of what is carried.
inline int awards(const GameState& s) {
  return 10 * s.potion_drunk + 20 * s.parchment_read + 20 * s.scroll_read;
}

// The player's totals and every holder's contents against a recount of the
// object table.
inline ::testing::AssertionResult totals_recount(const GameState& s) {
  return test::totals_match_recount(s, awards(s));
}

// The saved part of the state, moves aside (every command costs one).
inline std::string saved_without_moves(const GameState& s) {
  GameState copy = s;
  copy.moves = 0;
  return state_file_text(copy);
}

// A game at its first prompt in room 2, with builders for starting states
// that keep the totals as the game itself would.
class Play {
 public:
  Play() : s(session.state()) {}

  test::Session session{world};
  GameState& s;

  // Arrives in a room as a teleport would: described afresh (the output is
  // not part of the next reply).
  void go_to(int room) {
    s.current_room = static_cast<num>(room);
    describe_room(session.game());
  }
  // Object i moves to `where` (a room, a contents code, 1000 or the hands),
  // with the totals and the holders' contents following.
  void place(int i, int where) {
    const int was = s.location(i);
    if (was == where) return;
    if (was == loc::carried) account_release(s, i);
    s.location(i) = static_cast<num>(where);
    if (where == loc::carried) account_pick_up(s, i);
    for (const test::Holder& h : holders) {
      if (h.code == was || h.code == where) recount_contents(s, h.object);
    }
  }
  void hold(int i) { place(i, loc::carried); }
  // The potion drunk where it lay, as drinking leaves things.
  void potion_drunk() {
    place(potion, loc::out_of_play);
    s.potion_drunk = 1;
    s.score = static_cast<num>(s.score + 10);
    place(label, s.landing_location);
    s.obj(label, col::listed) = 1;
    s.obj(label, col::portable) = 1;
  }
  // A document read with understanding (object 20 or 24): gone, and paid.
  void understood(int document) {
    place(document, loc::out_of_play);
    (document == parchment ? s.parchment_read : s.scroll_read) = 1;
    s.score = static_cast<num>(s.score + 20);
  }
  // The rod in the socket of room 57, as putting it there leaves things.
  void rod_in_socket() {
    place(rod, loc::in_socket);
    s.rod_inserted = 1;
  }

  // One command; the reply lines joined, each ended by "\n".
  std::string say(const std::string& line) { return session.say(line); }
};

// What one plain command adds to moves in this harness (which may count the
// pass left waiting at the prompt as well): a redirected command must add
// exactly as much.
inline int moves_per_command() {
  static const int per_command = [] {
    Play p;
    p.say("look");
    const int before = p.s.moves;
    p.say("look");
    return p.s.moves - before;
  }();
  return per_command;
}

// One row of a reply table: a starting state, a command, the reply it must
// give and the state it must leave. `dies`: the reply goes on into the
// death sequence. A row without a check is a refusal: it must leave the
// saved state as it was. The totals must recount afterwards either way.
struct Case {
  const char* name;
  std::function<void(Play&)> setup;
  const char* command;
  std::string reply;  // every line ended by "\n"
  std::function<void(Play&)> check = nullptr;
  bool dies = false;
};

inline const std::string death_line =
    "Unfortunately you seem to have had a sudden attack of death!\n";

inline void run_case(const Case& c) {
  SCOPED_TRACE(std::string(c.name) + ": \"" + c.command + "\"");
  Play p;
  if (c.setup) c.setup(p);
  ASSERT_TRUE(totals_recount(p.s)) << "the starting state is inconsistent";
  const std::string before = saved_without_moves(p.s);
  const num moves = p.s.moves;
  const std::string reply = p.say(c.command);
  if (c.dies) {
    EXPECT_EQ(reply.substr(0, c.reply.size() + 1 + death_line.size()), c.reply + "\n" + death_line);
  } else {
    EXPECT_EQ(reply, c.reply);
    EXPECT_EQ(p.s.moves, moves + moves_per_command())
        << "a command costs one move, a redirect none";
  }
  if (c.check) {
    c.check(p);
  } else if (!c.dies) {
    EXPECT_EQ(saved_without_moves(p.s), before) << "a refusal changed the state";
  }
  EXPECT_TRUE(totals_recount(p.s));
}

inline void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) run_case(c);
}

// The text buffer holds this record's text (the lines "look" reprints).
inline bool buffer_reads(const GameState& s, const std::string& first_line) {
  return s.text.lines[1].rfind(first_line, 0) == 0;
}

}  // namespace qv::verbs_test
