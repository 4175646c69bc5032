// The numbers of the objects, rooms, texts, verbs and prepositions that the
// game's logic treats specially. The world data gives them their words; the
// logic only ever compares against these names. Objects and rooms come from
// the one list of roles in state/roles.h.
#pragma once

#include <cstddef>

#include "state/roles.h"

namespace qv {

#define QV_ROLE_CONSTANT(name, number, role) inline constexpr int name = number;

namespace objects {
QV_OBJECT_ROLES(QV_ROLE_CONSTANT)
}  // namespace objects

namespace rooms {
QV_ROOM_ROLES(QV_ROLE_CONSTANT)
}  // namespace rooms

#undef QV_ROLE_CONSTANT

// The roles as tables, for the world compiler's checks and the tests.
struct Role {
  int number;
  const char* name;  // as in code
  const char* role;  // what the engine makes of it
};

#define QV_ROLE_ROW(name, number, role) Role{number, #name, role},
inline constexpr Role object_roles[] = {QV_OBJECT_ROLES(QV_ROLE_ROW)};
inline constexpr Role room_roles[] = {QV_ROOM_ROLES(QV_ROLE_ROW)};
#undef QV_ROLE_ROW

template <std::size_t N>
constexpr int highest_role(const Role (&roles)[N]) {
  int highest = 0;
  for (const Role& r : roles) highest = r.number > highest ? r.number : highest;
  return highest;
}

namespace objects {
inline constexpr int last_special = highest_role(object_roles);  // a complete world has 1 to it
}  // namespace objects
namespace rooms {
inline constexpr int last_special = highest_role(room_roles);  // a complete world has 1 to it
}  // namespace rooms

namespace texts {
inline constexpr int intro_first = 1;
inline constexpr int intro_last = 4;
inline constexpr int potion_reward_after = 8;   // left as the room's text
inline constexpr int potion_reward_none = 9;    // first visit, potion not drunk
inline constexpr int potion_reward_given = 10;  // first visit, potion drunk
inline constexpr int empty = 11;
inline constexpr int from_41_to_40_or_42 = 12;
inline constexpr int from_36_to_41 = 13;
inline constexpr int drink_potion = 14;
inline constexpr int examine_potion = 15;
inline constexpr int examine_label = 16;
inline constexpr int imp_question_base = 18;  // question q is record q + 18
inline constexpr int imp_right = 24;
inline constexpr int from_52_to_53 = 25;
inline constexpr int examine_garment = 26;
inline constexpr int parchment_unread = 27;
inline constexpr int parchment_understood = 28;
inline constexpr int imp_fatal = 29;
inline constexpr int scroll_understood = 30;
inline constexpr int scroll_unread = 31;
inline constexpr int inscription_room_before = 32;
inline constexpr int inscription = 33;
inline constexpr int inscription_room_after = 34;
inline constexpr int leave_panel_room_fatal = 35;
inline constexpr int lever_arrival_18 = 36;
inline constexpr int lever_works = 37;
inline constexpr int lever_kills = 38;
inline constexpr int play_piano = 39;
inline constexpr int examine_described = 40;
inline constexpr int brazbor = 43;
inline constexpr int chasm_fall = 44;
inline constexpr int wave_shimmer = 45;
inline constexpr int rub_lamp = 46;
inline constexpr int sphere_teleport = 47;
inline constexpr int from_92_to_1 = 48;
inline constexpr int passage_opens = 51;
inline constexpr int kraznya = 56;
inline constexpr int eat_gingerbread = 57;
inline constexpr int hatch_closed_112 = 60;
inline constexpr int from_111_to_112 = 61;
inline constexpr int from_112_to_111 = 62;
inline constexpr int cube_teleport = 63;
inline constexpr int ending_first = 64;
inline constexpr int ending_second = 65;
inline constexpr int ending_last = 66;
inline constexpr int balance_drop = 67;
inline constexpr int balance_kill_piano = 68;
inline constexpr int balance_tip = 69;
inline constexpr int from_140_to_1 = 70;
inline constexpr int proclamation = 71;
inline constexpr int pronouncement = 72;
inline constexpr int balance_kill = 73;
// The hints: three records a puzzle, from a nudge to the answer, for the
// puzzles of rules/hints.cpp in its order: the first eight from 98, the
// rest from 126.
inline constexpr int hint_steps = 3;
inline constexpr int hint_chains = 14;
inline constexpr int hints_first = 98;
inline constexpr int hints_last = 121;
inline constexpr int more_hints_first = 126;
inline constexpr int more_hints_last = 143;
inline constexpr int cellar_unmasked = 122;  // the gasmask taken off in room 51
// Jumping in a high room: from a pan of the Balance, into the chasm, or
// from anywhere else high, before the engine's own line.
inline constexpr int fall_balance = 123;
inline constexpr int fall_chasm = 124;
inline constexpr int fall_high = 125;
}  // namespace texts

namespace verbs {
inline constexpr int take = 1;
inline constexpr int drop = 2;
inline constexpr int put = 3;
inline constexpr int examine = 4;
inline constexpr int light = 5;
inline constexpr int extinguish = 6;
inline constexpr int kill = 7;
inline constexpr int go_through = 8;
inline constexpr int turn = 9;
inline constexpr int read = 10;
inline constexpr int open = 11;
inline constexpr int close = 12;
inline constexpr int pour = 13;
inline constexpr int empty = 14;
inline constexpr int fill = 15;
inline constexpr int jump = 16;
inline constexpr int climb = 17;
inline constexpr int remove = 18;
inline constexpr int ask = 19;
inline constexpr int find = 20;
inline constexpr int look_inside = 21;
inline constexpr int look_under = 22;
inline constexpr int look_behind = 23;
inline constexpr int push = 24;
inline constexpr int pull = 25;
inline constexpr int move = 26;
inline constexpr int eat = 27;
inline constexpr int drink = 28;
inline constexpr int enter = 29;
inline constexpr int wear = 30;
inline constexpr int lock = 31;
inline constexpr int unlock = 32;
inline constexpr int go = 33;
inline constexpr int say = 34;
inline constexpr int play = 35;
inline constexpr int look_through = 36;
inline constexpr int cross = 37;
inline constexpr int wave = 38;
inline constexpr int rub = 39;
inline constexpr int let_go = 40;
inline constexpr int count = 40;
}  // namespace verbs

namespace preps {
inline constexpr int in = 1;
inline constexpr int on = 2;
inline constexpr int from = 3;
inline constexpr int with = 4;
inline constexpr int from_under = 5;
inline constexpr int from_behind = 6;
inline constexpr int under = 7;
inline constexpr int about = 8;
inline constexpr int to = 9;
inline constexpr int through = 10;
}  // namespace preps

namespace directions {
inline constexpr int north = 1;
inline constexpr int northeast = 2;
inline constexpr int east = 3;
inline constexpr int southeast = 4;
inline constexpr int south = 5;
inline constexpr int southwest = 6;
inline constexpr int west = 7;
inline constexpr int northwest = 8;
inline constexpr int up = 9;
inline constexpr int down = 10;
inline constexpr int in = 11;
inline constexpr int out = 12;
}  // namespace directions

// The meta commands, by the numbers their words carry in the meta-command
// list ("01again02inventory...").
namespace meta {
inline constexpr int again = 1;
inline constexpr int inventory = 2;
inline constexpr int look = 3;
inline constexpr int wait = 4;
inline constexpr int score = 5;
inline constexpr int save = 6;
inline constexpr int restore = 7;
inline constexpr int quit = 8;
inline constexpr int help = 9;
inline constexpr int sleep = 10;
inline constexpr int swear = 11;
inline constexpr int jump = 12;
inline constexpr int restart = 13;
inline constexpr int color = 14;
inline constexpr int verbose = 15;
inline constexpr int brief = 16;
inline constexpr int superbrief = 17;
inline constexpr int author = 18;
inline constexpr int version = 19;
inline constexpr int games = 20;
inline constexpr int del = 21;
}  // namespace meta

}  // namespace qv
