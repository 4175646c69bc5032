// The numbers of the objects, rooms, texts, verbs and prepositions that the
// game's logic treats specially. The world data gives them their words; the
// logic only ever compares against these names.
#pragma once

namespace qv {

namespace objects {
inline constexpr int lamp = 1;
inline constexpr int sharp_object = 2;
inline constexpr int book = 3;
inline constexpr int everything = 5;  // the words for "all" and "everything"
inline constexpr int piano = 6;
inline constexpr int door = 8;  // the door of whatever room the player is in
inline constexpr int ambient_9 = 9;
inline constexpr int opening = 10;
inline constexpr int surface_11 = 11;
inline constexpr int ambient_12 = 12;
inline constexpr int everywhere_13 = 13;  // placed in every room described
inline constexpr int enterable_14 = 14;
inline constexpr int soap = 15;
inline constexpr int potion = 16;
inline constexpr int knapsack = 17;
inline constexpr int label = 18;
inline constexpr int enterable_19 = 19;
inline constexpr int parchment = 20;
inline constexpr int garment = 21;  // protects the wearer in room 51
inline constexpr int rod = 23;
inline constexpr int scroll = 24;
inline constexpr int heavy_weight = 26;
inline constexpr int button_panel = 27;
inline constexpr int shimmering_object = 28;
inline constexpr int inscription = 29;
inline constexpr int lever = 30;
inline constexpr int button_31 = 31;
inline constexpr int button_32 = 32;
inline constexpr int button_33 = 33;
inline constexpr int button_34 = 34;
inline constexpr int socket = 35;
inline constexpr int button_36 = 36;
inline constexpr int surface_37 = 37;
inline constexpr int drawer = 38;
inline constexpr int window = 39;
inline constexpr int hiding_place = 40;
inline constexpr int blade = 41;  // lies on object 37 at start
inline constexpr int door_button = 42;
inline constexpr int rope = 43;  // lies on object 11 at start
inline constexpr int described_44 = 44;
inline constexpr int bridge = 45;
inline constexpr int silver_key = 46;
inline constexpr int gold_key = 47;
inline constexpr int strange_key = 48;
inline constexpr int generic_key = 49;
inline constexpr int sphere = 50;
inline constexpr int cube = 51;
inline constexpr int pyramid = 52;
inline constexpr int room_button = 53;
inline constexpr int passage_mechanism = 54;
inline constexpr int dial = 55;
inline constexpr int witch = 56;
inline constexpr int chasm = 57;
inline constexpr int gingerbread = 58;
inline constexpr int enterable_59 = 59;
inline constexpr int enterable_60 = 60;
inline constexpr int hatch_box = 61;
inline constexpr int container_62 = 62;
inline constexpr int rug = 63;
inline constexpr int altar = 64;
inline constexpr int statue = 65;
inline constexpr int painting = 68;
inline constexpr int grail = 69;
inline constexpr int pendulum = 70;
inline constexpr int heavy_object_71 = 71;
inline constexpr int huge_number_2 = 73;
inline constexpr int huge_number_3 = 74;
inline constexpr int huge_number_4 = 75;
inline constexpr int coin = 76;
inline constexpr int proclamation = 77;
inline constexpr int pronouncement = 78;
inline constexpr int last_special = 78;
}  // namespace objects

namespace rooms {
inline constexpr int transition_1 = 1;  // arrival from 92 or 140
inline constexpr int start = 2;
inline constexpr int guarded_doorway = 18;
inline constexpr int button_door_a = 19;            // door 19/90
inline constexpr int button_door_b = 20;            // door 20/58
inline constexpr int dial_door = 22;                // door 22/108
inline constexpr int pyramid_door = 23;             // door 23/115
inline constexpr int potion_reward_neighbour = 24;  // its alternate text follows 25
inline constexpr int potion_reward = 25;
inline constexpr int opening_room = 26;
inline constexpr int transition_36 = 36;
inline constexpr int transition_40 = 40;
inline constexpr int transition_41 = 41;
inline constexpr int transition_42 = 42;
inline constexpr int shifting_first = 45;
inline constexpr int shifting_last = 48;
inline constexpr int garment_needed = 51;
inline constexpr int transition_52 = 52;
inline constexpr int imp_room = 53;
inline constexpr int beyond_imp = 56;
inline constexpr int panel_room = 57;
inline constexpr int button_door_b_far = 58;
inline constexpr int sphere_range_first = 58;
inline constexpr int clean_window = 64;
inline constexpr int strange_key_door = 73;  // door 73/74
inline constexpr int strange_key_door_far = 74;
inline constexpr int chasm_near = 87;
inline constexpr int chasm_far = 88;
inline constexpr int room_button_room = 89;
inline constexpr int button_door_a_far = 90;
inline constexpr int sphere_blind_spot = 90;  // the sphere cannot find the cube here
inline constexpr int sphere_range_last = 91;
inline constexpr int passage_room = 93;
inline constexpr int transition_92 = 92;
inline constexpr int gold_key_door = 103;  // door 103/104
inline constexpr int gold_key_door_far = 104;
inline constexpr int witch_room = 106;
inline constexpr int witch_way = 107;
inline constexpr int dial_door_far = 108;
inline constexpr int enterable_59_west = 110;
inline constexpr int hatch_above = 111;
inline constexpr int hatch_room = 112;
inline constexpr int pyramid_door_far = 115;
inline constexpr int opening_landing = 116;
inline constexpr int pyramid_range_first = 116;
inline constexpr int pyramid_range_last = 125;
inline constexpr int balance_approach = 129;
inline constexpr int balance_a_first = 130;
inline constexpr int balance_a_middle = 131;
inline constexpr int balance_a_last = 132;
inline constexpr int balance_b_first = 133;
inline constexpr int balance_b_middle = 134;
inline constexpr int balance_b_last = 135;
inline constexpr int balance_136 = 136;
inline constexpr int balance_137 = 137;
inline constexpr int balance_138 = 138;
inline constexpr int transition_140 = 140;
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
inline constexpr int examine_44 = 40;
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

// Rooms whose doors are locked when a game starts.
inline constexpr int locked_at_start[] = {19, 22, 23, 73, 74, 90, 103, 104, 108, 115};

}  // namespace qv
