// The one list of the numbered roles: every object and room number the
// engine's logic treats specially, with its name in code and what the role
// is. state/catalogue.h makes the named constants and the role tables of it,
// the world compiler checks a world against those tables, and a test holds
// the table of docs/WORLD.md to it. A new role is one row here.
#pragma once

// X(name, number, role) for each object with a role, by number.
#define QV_OBJECT_ROLES(X)                                                                   \
  X(lamp, 1, "the lamp, the only light")                                                     \
  X(sharp_object, 2, "a sharp object (waving it, its fixed description)")                    \
  X(book, 3, "the book; opening it drops the scroll")                                        \
  X(everything, 5, "the words \"all\" and \"everything\"")                                   \
  X(piano, 6, "the piano: dropped in room 112 it opens the hatch of 61")                     \
  X(door, 8, "the door of whichever room has one")                                           \
  X(ambient_trees, 9, "ambient: trees of the grounds and the wood")                          \
  X(opening, 10, "the opening: the coal chute (26), the laundry chute (92), the well (140)") \
  X(rope_surface, 11, "a surface (ambient in 7), holding 43 at start")                       \
  X(ambient_water, 12, "ambient: the lake, the brook, the cistern, the grotto")              \
  X(in_every_room, 13, "placed in every room")                                               \
  X(entrance_in, 14, "entered: leads in")                                                    \
  X(soap, 15, "the soap, fixed description")                                                 \
  X(potion, 16, "the potion")                                                                \
  X(knapsack, 17, "the knapsack: wearable container")                                        \
  X(label, 18, "the label, revealed by drinking")                                            \
  X(entrance_south, 19, "entered: leads south (13 to the maze)")                             \
  X(parchment, 20, "the parchment: BRAZBOR")                                                 \
  X(garment, 21, "the wearable of room 51")                                                  \
  X(rod, 23, "the rod: the socket, then the slot")                                           \
  X(scroll, 24, "the scroll: KRAZNYA")                                                       \
  X(dais, 25, "scenery (room 112): what is put on it is dropped")                            \
  X(heavy_weight, 26, "the heavy weight, fixed description; the Balance's Standard Weight")  \
  X(button_panel, 27, "the button panel")                                                    \
  X(shimmering_object, 28, "the shimmering object, revealed by the lever")                   \
  X(inscription, 29, "an inscription read in place: the Procedure")                          \
  X(lever, 30, "the lever")                                                                  \
  X(panel_button_third, 31, "panel button, third")                                           \
  X(panel_button_first, 32, "panel button, first")                                           \
  X(panel_button_fourth, 33, "panel button, fourth")                                         \
  X(panel_button_fifth, 34, "panel button, fifth")                                           \
  X(socket, 35, "the socket: container")                                                     \
  X(panel_button_second, 36, "panel button, second")                                         \
  X(blade_surface, 37, "a surface holding 41 at start")                                      \
  X(drawer, 38, "the drawer")                                                                \
  X(window, 39, "ambient: windows; clean only in 64")                                        \
  X(hiding_place, 40, "the hiding place of the book")                                        \
  X(blade, 41, "lies on 37 at start; a treasure")                                            \
  X(door_button, 42, "the door button")                                                      \
  X(rope, 43, "lies on 11 at start")                                                         \
  X(described_by_text, 44, "described by text 40")                                           \
  X(bridge, 45, "the bridge (87, 88)")                                                       \
  X(silver_key, 46, "key, opens nothing; a treasure")                                        \
  X(gold_key, 47, "key of the door 103/104")                                                 \
  X(strange_key, 48, "key of the door 73/74; in 61 at start")                                \
  X(generic_key, 49, "the word \"key\"")                                                     \
  X(sphere, 50, "the sphere")                                                                \
  X(cube, 51, "the cube")                                                                    \
  X(pyramid, 52, "the pyramid")                                                              \
  X(room_button, 53, "ambient button (57, 89)")                                              \
  X(passage_mechanism, 54, "the passage mechanism: container")                               \
  X(dial, 55, "the dial")                                                                    \
  X(witch, 56, "the witch, room 106")                                                        \
  X(chasm, 57, "the chasm (87, 88)")                                                         \
  X(gingerbread, 58, "the gingerbread")                                                      \
  X(two_way_entrance, 59, "entered: east in 129, west in 110")                               \
  X(entrance_north, 60, "entered: leads north (105 to 106)")                                 \
  X(hatch_box, 61, "the container with the hatch")                                           \
  X(pyramid_holder, 62, "container; the pyramid in it unlocks 23/115")                       \
  X(rug, 63, "the rug, the final treasure")                                                  \
  X(altar, 64, "the altar: a surface")                                                       \
  X(statue, 65, "the statue, fixed description; a treasure")                                 \
  X(painting, 68, "the painting, fixed description; a treasure")                             \
  X(grail, 69, "the grail, fixed description; a treasure")                                   \
  X(pendulum, 70, "the pendulum, fixed description; a treasure")                             \
  X(very_heavy_object, 71, "the very heavy object, fixed description; a treasure")           \
  X(huge_number_2, 73, "huge number 2, read in place (room 129)")                            \
  X(huge_number_3, 74, "huge number 3, read in place (room 137)")                            \
  X(huge_number_4, 75, "huge number 4, read in place (room 136)")                            \
  X(coin, 76, "the coin, fixed description; a treasure")                                     \
  X(proclamation, 77, "the proclamation, read in place: text 71")                            \
  X(pronouncement, 78, "the pronouncement, read in place: text 72")

// X(name, number, role) for each room with a role, by number; a room may
// have several (the far side of one door is the edge of a range).
#define QV_ROOM_ROLES(X)                                                                      \
  X(transition_1, 1, "arrival from 92 and from 140")                                          \
  X(start, 2, "the start")                                                                    \
  X(guarded_doorway, 18, "the guarded doorway; the panel")                                    \
  X(button_door_a, 19, "door switched by the buttons, locked at start")                       \
  X(button_door_b, 20, "door switched by the buttons")                                        \
  X(dial_door, 22, "the dial's door")                                                         \
  X(pyramid_door, 23, "the door of object 52 in object 62")                                   \
  X(potion_reward_neighbour, 24, "the potion's reward")                                       \
  X(potion_reward, 25, "the potion's reward")                                                 \
  X(opening_room, 26, "things put through the opening land in 116")                           \
  X(transition_36, 36, "transition texts 13 and 12")                                          \
  X(transition_40, 40, "transition texts 13 and 12")                                          \
  X(transition_41, 41, "transition texts 13 and 12")                                          \
  X(transition_42, 42, "transition texts 13 and 12")                                          \
  X(shifting_first, 45, "the shifting rooms")                                                 \
  X(shifting_last, 48, "the shifting rooms")                                                  \
  X(maze_heart, 49, "the heart of the maze: once reached, its hints are done")                \
  X(cellar_foot, 50, "the way into 51, where its hints are asked")                            \
  X(garment_needed, 51, "fatal without object 21 worn")                                       \
  X(transition_52, 52, "the Number Imp's approach, room and the room beyond")                 \
  X(imp_room, 53, "the Number Imp's approach, room and the room beyond")                      \
  X(beyond_imp, 56, "the Number Imp's approach, room and the room beyond")                    \
  X(panel_room, 57, "the guarded doorway; the panel")                                         \
  X(button_door_b_far, 58, "door switched by the buttons")                                    \
  X(sphere_range_first, 58, "the sphere's range")                                             \
  X(clean_window, 64, "the clean window")                                                     \
  X(strange_key_door, 73, "the door of key 48")                                               \
  X(strange_key_door_far, 74, "the door of key 48")                                           \
  X(chasm_near, 87, "the chasm, the bridge (north from 87), the plummeting drop (landing 1)") \
  X(chasm_far, 88, "the chasm, the bridge (north from 87), the plummeting drop (landing 1)")  \
  X(room_button_room, 89, "holds the other door button (object 53)")                          \
  X(button_door_a_far, 90, "door switched by the buttons, locked at start")                   \
  X(sphere_blind_spot, 90, "the sphere's range")                                              \
  X(sphere_range_last, 91, "the sphere's range")                                              \
  X(passage_room, 93, "the passage of the rod (up to 94)")                                    \
  X(transition_92, 92, "entering the opening leads down (to 1)")                              \
  X(gold_key_door, 103, "the door of key 47")                                                 \
  X(gold_key_door_far, 104, "the door of key 47")                                             \
  X(witch_room, 106, "the witch and the way she bars")                                        \
  X(witch_way, 107, "the witch and the way she bars")                                         \
  X(dial_door_far, 108, "the dial's door")                                                    \
  X(two_way_entrance_west, 110, "the rooms of object 59")                                     \
  X(hatch_above, 111, "the hatch rooms")                                                      \
  X(hatch_room, 112, "the hatch rooms")                                                       \
  X(pyramid_door_far, 115, "the door of object 52 in object 62")                              \
  X(opening_landing, 116, "things put through the opening land in 116")                       \
  X(pyramid_range_first, 116, "the pyramid's range for the cube")                             \
  X(pyramid_range_last, 125, "the pyramid's range for the cube")                              \
  X(balance_approach, 129, "the Balance")                                                     \
  X(balance_a_first, 130, "the Balance")                                                      \
  X(balance_a_middle, 131, "the Balance")                                                     \
  X(balance_a_last, 132, "the Balance")                                                       \
  X(balance_b_first, 133, "the Balance")                                                      \
  X(balance_b_middle, 134, "the Balance")                                                     \
  X(balance_b_last, 135, "the Balance")                                                       \
  X(balance_136, 136, "the Balance")                                                          \
  X(balance_137, 137, "the Balance")                                                          \
  X(balance_138, 138, "the Balance")                                                          \
  X(transition_140, 140, "entering the opening leads down (to 1)")
