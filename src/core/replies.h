// Every line the engine says in its own words, one wording for each case,
// by name: handlers print replies::taken, never a copy of "Taken.". A "{}"
// in a text is a hole for a piece the handler fills in (an object's name,
// a typed word, a number), in order; the holes of a reply are part of its
// type, so a call with too few or too many pieces does not compile.
// The prose coverage check reads the list too, so a reply no golden shows
// is reported.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace qv::replies {

// clang-format off
#define QV_REPLIES(X)                                                                              \
  /* taking and dropping */                                                                        \
  X(taken, "Taken.")                                                                               \
  X(dropped, "Dropped.")                                                                           \
  X(plummets, "It plummets down out of sight.")                                                    \
  X(too_heavy, "It's too heavy.")                                                                  \
  X(carrying_too_much, "You're carrying too much.")                                                \
  X(nothing_to_take, "There's nothing to take.")                                                   \
  X(nothing_there_to_take, "There's nothing to take!")                                             \
  X(cannot_take, "You can't take the {}.")                                                         \
  X(you_dont_see, "You don't see {} here.")                                                        \
  X(i_dont_see, "I don't see {} here.")                                                            \
  X(already_carrying, "You're already carrying {}.")                                               \
  X(not_needed, "You don't need {} to complete this adventure.")                                   \
  X(nothing_to_drop, "There's nothing to drop.")                                                   \
  X(got_nothing_to_drop, "I've got nothing to drop.")                                              \
  X(not_carrying_it, "You're not carrying it!")                                                    \
  X(not_carrying, "You're not carrying {}.")                                                       \
  X(not_holding, "You're not holding {}.")                                                         \
  X(object_report, "{}: {}")                                                                       \
  /* the keys */                                                                                   \
  X(specify_which_key, "You must specify which key.")                                              \
  X(say_which_key, "You must say which key you mean.")                                             \
  X(say_which_key_to_use, "You must say which key to use.")                                        \
  X(leave_all_keys, "You didn't say which key to exclude, so I'll leave them all.")                \
  X(keep_all_keys, "You didn't say which key to exclude, so I'll keep them all.")                  \
  X(say_which_one, "You must say which one you mean.")                                             \
  /* putting in, on and through */                                                                 \
  X(done, "Done.")                                                                                 \
  X(does_not_fit, "It doesn't fit.")                                                               \
  X(does_not_seem_to_fit, "It doesn't seem to fit!")                                               \
  X(no_room, "There's no room.")                                                                   \
  X(dont_have_it, "You don't have it.")                                                            \
  X(must_have_it_first, "First you must have it.")                                                 \
  X(not_into_itself, "You can't put something into itself!")                                       \
  X(not_onto_itself, "You can't put something onto itself!")                                       \
  X(nothing_to_put_there, "You've got nothing to put there!")                                      \
  X(how_put_into, "How do you put things into the {}?")                                            \
  X(how_put_onto, "How do you put things onto the {}?")                                            \
  X(hatch_closed, "The hatch is closed.")                                                          \
  X(deathly_hush, "Suddenly there is a deathly hush!")                                             \
  X(no_point, "What would be the point of that?")                                                  \
  X(fails_to_squeeze, "You just fail to squeeze it through.")                                      \
  X(drops_out_of_sight, "It drops out of sight.")                                                  \
  X(nothing_to_put_through, "You've got nothing to put through it!")                               \
  X(why_do_that, "Why would you want to do that?")                                                 \
  X(cannot_manage, "You can't seem to manage that.")                                               \
  X(nothing_to_take_from, "There's nothing to take from the {}.")                                  \
  X(nothing_there, "There's nothing there!")                                                       \
  X(not_there, "It's not there.")                                                                  \
  /* locks */                                                                                      \
  X(dont_have_key, "But you don't HAVE {}.")                                                       \
  X(why_lock_with, "Why would you want to {} {}?")                                                 \
  X(key_does_not_fit, "The {} doesn't seem to fit the door.")                                      \
  X(cannot_lock_open_door, "You can't lock an open door.")                                         \
  X(already_locked, "It's already locked.")                                                        \
  X(door_cannot_be_locked, "The door cannot be locked.")                                           \
  X(locked, "Locked.")                                                                             \
  X(cannot_unlock_open_door, "You can't unlock an open door.")                                     \
  X(door_not_locked, "The door isn't locked.")                                                     \
  X(unlocked, "Unlocked.")                                                                         \
  /* the other two-object verbs */                                                                 \
  X(no_killing_ladies, "Surely you wouldn't kill a poor old defenceless lady!")                    \
  X(not_alive, "But it's not alive in the first place!")                                           \
  X(talking_to, "I've heard of strange people, but talking to {}!")                                \
  X(cannot_fill_with, "You can't fill the {} with the {}.")                                        \
  X(put_another_way, "You'll have to put that another way.")                                       \
  X(how_turn_to, "How do you turn {} to something?")                                               \
  X(dont_understand_phrase, "I don't understand \"{}\".")                                          \
  X(not_recognised, "I don't seem to recognise \"{}\".")                                           \
  /* the turn loop, movement and single words */                                                   \
  X(verb_not_that_way, "You don't need to use \"{}\" in that way to complete this adventure.")     \
  X(no_noun, "It would seem that you have omitted to specify a noun!")                             \
  X(cannot_verb_noun, "I can't {} the {}.")                                                        \
  X(leave_it_be, "Best leave the {} be.")                                                          \
  X(nose_flattens, "Your nose flattens itself against the closed door as you try that.")           \
  X(cannot_go_that_way, "You can't go that way.")                                                  \
  X(what_to_do_with, "What do you want to do with the {}?")                                        \
  X(dont_understand_entry, "I don't understand that entry.")                                       \
  X(intro_pause, "Hit RETURN.")                                                                    \
  X(intro_begin, "Hit RETURN to begin.")                                                           \
  X(release_opening, "Release ")                                                                   \
  /* death, restarting, quitting and the ending */                                                 \
  X(sudden_death, "Unfortunately you seem to have had a sudden attack of death!")                  \
  X(score_report, "You have scored{}out of{}in{}moves.")                                           \
  X(death_question, "Do you wish to Begin again Restore or Quit? [B/R/Q] ")                        \
  X(death_answers, "Type b to begin again, r to restore, q to quit or u to undo.")                 \
  X(confirm_question, "Do you wish to {} the game? [\"YES\" to confirm]: ")                        \
  X(finish_key, "Hit any key to finish")                                                           \
  X(ending_pause, "Hit [RETURN]")                                                                  \
  /* the Number Imp */                                                                             \
  X(imp_left_something, "In his haste, the Number Imp seems to have left something behind.")       \
  X(imp_laughs, "The Number Imp {} at your wrong answer.")                                         \
  X(imp_blocks_exit, "The Number Imp blocks your exit.")                                           \
  /* the meta commands */                                                                          \
  X(jump_again, "Wheeeeee - that was fun. Let's do it again!")                                     \
  X(jump_suicide, "A novel method of suicide - you've just broken your neck!")                     \
  X(release_number, "Release no. {}")                                                              \
  X(time_passes, "Time passes ...")                                                                \
  X(stuck_hint, "If you're REALLY stuck, you can type in `AUTHOR' and drop me a line.")            \
  X(nothing_to_hint, "There is nothing here you need help with.")                                  \
  X(hear_nothing, "You hear nothing out of the ordinary.")                                         \
  X(smell_nothing, "You smell nothing out of the ordinary.")                                       \
  X(slept, "You lie down, sleep for a while, and awaken refreshed.")                               \
  X(swearing, "Tut, tut, such language!")                                                          \
  X(verbose_mode, "[Verbose descriptions]")                                                        \
  X(brief_mode, "[Brief descriptions]")                                                            \
  X(superbrief_mode, "[Superbrief descriptions]")                                                  \
  X(not_implemented, "Not implemented in the PC version.")                                         \
  X(cannot_undo, "You can't undo any further.")                                                    \
  /* saving and restoring */                                                                       \
  X(save_prompt, "Enter save name >")                                                              \
  X(restore_prompt, "Enter restore name >")                                                        \
  X(save_needs_name, "A saved game needs a name.")                                                 \
  X(save_name_letters, "A saved game's name may hold only letters, digits, \"-\" and \"_\".")      \
  X(disk_full, "Warning - output disk is full!")                                                   \
  X(write_protected, "Warning - output disk is write-protected!")                                  \
  X(not_saved, "Warning - the game could not be saved ({}).")                                      \
  X(no_such_save, "There is no saved game of that name.")                                          \
  X(save_unreadable, "That saved game cannot be read.")                                            \
  X(other_world_save, "That saved game belongs to a different version of the world")               \
  X(cannot_be_restored, "and cannot be restored.")                                                 \
  X(damaged_save, "That saved game is damaged and cannot be restored.")                            \
  X(no_saved_games, "There are no saved games here.")                                              \
  /* rooms and lists */                                                                            \
  X(carrying_opening, "You're carrying ")                                                          \
  X(carrying_nothing, "nothing.")                                                                  \
  X(beside_you, "Beside you there lies ")                                                          \
  X(very_dark, "It's very dark in here.")                                                          \
  X(fatal_error, "Fatal internal error - hit [RETURN] to exit.")                                   \
  /* opening and closing */                                                                        \
  X(door_locked, "The door is locked.")                                                            \
  X(door_already_open, "The door is already open.")                                                \
  X(opened, "Opened.")                                                                             \
  X(dull_inside, "You open it, but as it looks very dull, you close it again.")                    \
  X(scroll_falls_out, "As you do so, a small scroll falls out.")                                   \
  X(drawer_already_open, "The drawer is already open.")                                            \
  X(how_open, "How do you open {}?")                                                               \
  X(door_already_closed, "The door is already closed.")                                            \
  X(closed, "Closed.")                                                                             \
  X(drawer_stuck, "You can't close it - it seems to be stuck.")                                    \
  X(how_close, "How do you propose to close {}?")                                                  \
  /* examining and reading */                                                                      \
  X(huge_number, "You see a single character - a huge number \"{}\"")                              \
  X(looks_sharp, "It looks very sharp.")                                                           \
  X(steinway, "It looks like any other Steinway.")                                                 \
  X(acme_soap, "On one side it says - ACME SOAP COMPANY.")                                         \
  X(rod_shaped, "It looks quite rod-shaped.")                                                      \
  X(acme_rope, "Attached to it is a small label - ACME INDIAN ROPE COMPANY.")                      \
  X(acme_weight, "You can just make out the text - ACME VERY HEAVY WEIGHT COMPANY.")               \
  X(five_buttons, "There are five buttons on it.")                                                 \
  X(shimmer, "It's surrounded by a sort of shimmer.")                                              \
  X(pointy, "It's sort of long, pointy and sharp, with a handle at one end.")                      \
  X(made_of_silver, "It's made of silver.")                                                        \
  X(made_of_gold, "It's made of gold.")                                                            \
  X(acme_key, "On the side is engraved - ACME STRANGE KEY COMPANY.")                               \
  X(morvick_button, "On the surface is engraved the name - Morvick B.M.E.")                        \
  X(deep_chasm, "It looks sort of deep, and very dangerous.")                                      \
  X(gingerbready, "It looks rather gingerbready.")                                                 \
  X(acme_altar, "On one side is embossed - ACME ALTAR COMPANY.")                                   \
  X(acme_rug, "Under it is a small label - ACME RUG COMPANY.")                                     \
  X(opening_open, "It would seem that the opening is open.")                                       \
  X(imposing_statue, "The statue is most imposing, with a bright haze round its head.")            \
  X(canaletto, "It looks beautiful, and was probably painted by Canaletto.")                       \
  X(looks_heavy, "It looks very heavy.")                                                           \
  X(holy_grail, "I wonder if this could be the Holy Grail?")                                       \
  X(swingin_pendulum, "It looks like a real swingin' pendulum.")                                   \
  X(silly_hat, "She's wearing a pretty silly-looking hat!")                                        \
  X(grindles, "Engraved on it is the text - 50 GRINDLES.")                                         \
  X(spherical, "It's kind of spherical in shape.")                                                 \
  X(three_d_square, "It looks like a three-dimensional square.")                                   \
  X(seen_one_pyramid, "See one pyramid and you've seen them all! (Tutankhamen)")                   \
  X(must_be_holding, "First you must be holding the {}.")                                          \
  X(puffs_away, "As you finish, the {} puffs into non-existence.")                                 \
  X(seems_closed, "It seems to be closed.")                                                        \
  X(holder_heading, "{}: ")                                                                        \
  X(held_object, "  {}.")                                                                          \
  X(reads_as_follows, "The {} reads as follows...")                                                \
  X(door_closed, "The door is closed.")                                                            \
  X(door_open, "The door is open.")                                                                \
  X(no_potion_here, "I don't see a potion here.")                                                  \
  X(no_label_here, "I don't see a label here.")                                                    \
  X(dial_set_to, "The dial is set to{}")                                                           \
  X(lamp_shining, "The lamp is shining brightly.")                                                 \
  X(lamp_off, "It is currently off.")                                                              \
  X(nothing_unusual, "I see nothing unusual about {}.")                                            \
  X(not_interesting, "It doesn't look very interesting.")                                          \
  X(reason_to_read, "Presumably you have a reason for wanting to read {}!")                        \
  /* light and wearing */                                                                          \
  X(lighting, "I've heard of some strange people, but lighting {}!")                               \
  X(already_lit, "It's already lit.")                                                              \
  X(lit, "Lit.")                                                                                   \
  X(extinguishing, "I don't see the sense in extinguishing {}.")                                   \
  X(already_off, "It's already off.")                                                              \
  X(doused, "Doused.")                                                                             \
  X(must_have_first, "First you must HAVE {}!")                                                    \
  X(must_have_held, "First you must HAVE {}.")                                                     \
  X(wearing, "I've heard of some weirdos, but trying to wear {}!")                                 \
  X(already_wearing, "You're already wearing it!")                                                 \
  X(worn, "Worn.")                                                                                 \
  X(how_remove, "How do you remove {}?")                                                           \
  X(not_wearing, "You're not wearing it!")                                                         \
  X(removed, "Removed.")                                                                           \
  /* looking */                                                                                    \
  X(holding_it, "You're holding it!")                                                              \
  X(look_around, "Look around you.")                                                               \
  X(not_around_here, "I don't see it around here.")                                                \
  X(nothing_inside, "There's nothing inside it.")                                                  \
  X(reason_to_look_inside, "Presumably you have a reason for trying to look inside {}?")           \
  X(nothing_under, "There's nothing under the {}.")                                                \
  X(notice_book, "You notice a book.")                                                             \
  X(nothing_behind, "There's nothing behind the {}")                                               \
  X(garden_outside, "The garden outside is beautiful.")                                            \
  X(too_dirty, "It's too dirty to see through.")                                                   \
  X(no_details, "You can't make out any details.")                                                 \
  X(through_closed_door, "How do you see through a closed door?")                                  \
  X(how_look_through, "How do you look through {}?")                                               \
  /* magic words, waving and rubbing */                                                            \
  X(said_aloud, "\"{}\"")                                                                          \
  X(wave_aggressively, "You wave it about aggressively, achieving nothing in the process.")        \
  X(wave_silly, "You wave {}, but feel rather silly as you do so.")                                \
  X(rubbing, "I've heard of strange people, but rubbing {}!")                                      \
  /* pushing, pulling and moving */                                                                \
  X(choice_of_five, "Which one - there's a choice of five!")                                       \
  X(click, "Click.")                                                                               \
  X(humour_push, "Why should I humour you by trying to push {}?")                                  \
  X(reason_to_pull, "Presumably you have a reason for trying to pull {}.")                         \
  X(carrying_it, "You're carrying it!")                                                            \
  X(why_move, "Why would you move {}.")                                                            \
  /* the other one-object verbs */                                                                 \
  X(where_to_put, "You must tell me where to put {}.")                                             \
  X(nose_bumps, "Your nose bumps into the closed door as you try that.")                           \
  X(hit_your_head, "You hit your head against the {} as you attempt that!")                        \
  X(no_point_turning, "I see no point in turning {}.")                                             \
  X(dial_spins, "You spin it round, and it stops at a random number.")                             \
  X(jump_carried, "How can you jump something you're carrying!")                                   \
  X(inadvisable, "I would deem that inadvisable!")                                                 \
  X(how_jump, "How do you jump {}?")                                                               \
  X(ask_about_what, "What do you want to ask the {} about?")                                       \
  X(would_not_agree, "I don't think it would agree with you!")                                     \
  X(dont_be_daft, "Don't be daft!")                                                                \
  X(no_potion_any_more, "I don't see any potion here.")                                            \
  X(holding_it_cannot, "You can't when you're holding it!")                                        \
  X(how_enter, "How do you propose to enter {}?")                                                  \
  X(lock_with_what, "You must tell me what to lock it with.")                                      \
  X(cannot_lock, "You can't lock it.")                                                             \
  X(unlock_with_what, "You must tell me what to unlock it with.")                                  \
  X(not_locked, "It's not locked.")                                                                \
  X(please_another_way, "Please put that another way.")                                            \
  X(how_play, "Okay, just tell me how you play {}?")                                               \
  X(how_cross, "How do you cross {}?")                                                             \
  X(okay, "Okay.")                                                                                 \
  X(how_kill, "How do you kill {}?")                                                               \
  X(pouring, "I've heard of some strange people, but pouring {}!")                                 \
  X(cannot_empty, "You can't empty {}.")                                                           \
  X(no_need_to_fill, "You don't need to fill {} for the moment.")                                  \
  X(cannot_climb, "You can't climb {}.")                                                           \
  /* the puzzles */                                                                                \
  X(unseen_force, "An unseen force stops you.")                                                    \
  X(dial_needs_number, "You must turn it to a number.")                                            \
  X(dial_already_there, "It's already at that number.")                                            \
  X(dial_too_high, "The dial only has numbers up to 1000.")                                        \
  X(dial_too_low, "The dial has no numbers that low.")                                             \
  X(dial_turned, "You turn the dial to{}")                                                         \
  X(faint_click, "From behind the wall you hear a faint click.")                                   \
  X(black_thing, "There's a big black thing blocking the doorway!")                                \
  X(nothing_happens, "Nothing happens.")                                                           \
  X(cube_vibrates, "The cube vibrates in your hand.")                                              \
  X(knapsack_jumps, "You feel the knapsack give a little jump.")                                   \
  X(pyramid_vibrates, "The pyramid vibrates in your hand.")                                        \
  X(witch_spits, "The witch replies by spitting at you.")                                          \
  X(witch_cannot_tell, "The witch says, \"I can't tell you anything about that, dearie\".")        \
  X(witch_already_told, "The witch says, \"I've already told you about that, dearie\".")           \
  X(witch_number, "The witch mumbles, \"Try number{}\"")                                           \
  X(witch_cackles, "The witch cackles, and stops you.")
// clang-format on

// The number of "{}" holes in a text.
consteval std::size_t holes_in(std::string_view text) {
  // Runs only in the compiler, as consteval demands, so the count can serve as the template
  // argument of Reply below. Two matching characters in a row make a hole; a lone brace, or a pair
  // with something between, counts as ordinary text. "You can't fill the {} with the {}." gives 2
  // and "Taken." gives 0. The count must agree with what fill() replaces at run time, so a change
  // to the hole marker has to be made in both places.
  std::size_t holes = 0;
  // Stepping by 2 passes over the hole just counted, the same step that fill() takes, so
  // neighbouring holes are counted apart. In "{}: {}" the first hole is at 0, the search from 2
  // finds the next at 4, and the search from 6, which is the length of the text, finds nothing and
  // ends the loop with 2. Searching from the very end is allowed for a string_view, so a text that
  // closes with a hole, such as "Release no. {}", needs no special case.
  for (std::size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2))
    ++holes;
  // The result becomes part of the reply's type, which is what ties a wording to its callers.
  // Adding a second hole to "You can't take the {}." turns cannot_take from Reply<1> into
  // Reply<2>, and each text() call that still passes one piece stops compiling. Rewording without
  // changing the number of holes leaves the type alone, so callers need no change, but the
  // compiler then cannot notice that the holes have changed their meaning or their order.
  return holes;
}

// A reply with its number of holes; one without holes reads as its text.
template <std::size_t Holes>
struct Reply {
  // The identifier from the list as text, for example "cannot_take" for the constant cannot_take.
  // It views a string literal, which lasts as long as the program, so copies of a Reply may be
  // kept freely. The list macro fills this struct by position, name first and wording second. Both
  // fields have the same type, so exchanging their order here without changing the macro would
  // still compile, and handlers would then print identifiers instead of sentences.
  std::string_view name;
  // The wording just as listed, with each "{}" still in it when Holes is above 0; printing this
  // field directly would show the braces, so such a reply goes through text(). Spaces belong to
  // the wording and none are added when holes are filled. "You have scored{}out of{}in{}moves."
  // therefore needs pieces that bring their own blanks: " 10 " reads "scored 10 out of", while
  // "10" would read "scored10out of". Openings such as "You're carrying " end in a blank for the
  // same reason, as more text is to follow them.
  std::string_view text;
  // Lets a reply without holes stand wherever a string_view is wanted, as fatal_error() does when
  // it hands replies::fatal_error to print_line. The conversion takes part only when Holes is 0,
  // so using a Reply<1> as a string_view is a compile error rather than a line with "{}" on the
  // screen. It is implicit on purpose of use: making it explicit would force a cast at each such
  // call. It also lets a reply without holes serve as a piece in text(), which builds a
  // string_view from each argument.
  constexpr operator std::string_view() const requires(Holes == 0) { return text; }
};

// Turns one list entry into one constant. X(cannot_take, "You can't take the {}.") becomes an
// inline constexpr Reply<1> named cannot_take, holding "cannot_take" and the wording. The words
// are used twice, once to count the holes and once to store them, so type and text cannot
// disagree. The semicolon sits inside the macro because entries in the list follow each other with
// nothing between. Being inline, each constant is one object for the whole program, however many
// sources include the header.
#define QV_REPLY_CONSTANT(id, words) inline constexpr Reply<holes_in(words)> id{#id, words};
// Each identifier in the list becomes a variable in qv::replies, which limits the names an entry
// may have. It must be unique, must not be a C++ keyword, and must not be a name this namespace
// already uses, such as fill, text, listed, all or Reply; a clash stops the build. Two entries may
// share a wording as long as their names differ. The expansion has to come after holes_in and
// Reply, which it uses, while the order of the entries makes no difference to the constants
// themselves.
QV_REPLIES(QV_REPLY_CONSTANT)
#undef QV_REPLY_CONSTANT

// Every reply, in the order above, for the checks that read them all.
struct Listed {
  // Replies with different numbers of holes are different types, so Reply<0> and Reply<1> cannot
  // sit in one array. This struct drops the count and keeps the two views, which gives the entries
  // a common type that a loop can walk through. The name lets a check say which reply it means,
  // since the wording alone need not be unique. As in Reply, the macro fills the fields by
  // position, so this one has to stay first.
  std::string_view name;
  // The raw wording, with its holes unfilled. A check that looks for a reply in printed output
  // cannot search for this text as it stands when it has holes: "You can't take the {}." is
  // printed with an object's name where the braces are. It has to match the parts around the holes
  // instead, and for a reply such as "{}: {}" those parts come to no more than a colon and a
  // blank.
  std::string_view text;
};

// The second use of the same list, this time producing array elements: X(taken, "Taken.") becomes
// Listed{"taken", "Taken."} and a comma. The comma separates the elements, and the one left after
// the last entry is allowed in a braced initialiser, so the list needs no special last entry.
// Because the constants and this array are expanded from one list, a reply added there appears in
// both, and neither can fall behind the other.
#define QV_REPLY_LISTED(id, words) Listed{#id, words},
// The length comes from the initialiser, so adding or removing an entry needs no number changed
// here. An element's index is its place in the list: listed[0] is taken, listed[1] is dropped and
// listed[2] is plummets. An entry put in near the top moves all those after it, so an index must
// not be stored or used to identify a reply; the name does that. The list must keep at least one
// entry, because an array without elements is not valid C++.
inline constexpr Listed listed[] = {QV_REPLIES(QV_REPLY_LISTED)};
#undef QV_REPLY_LISTED

// A view of the array above, not a copy, so the array must be declared first and must live as long
// as the view; both last for the whole program. Its length follows the array's, and a range-based
// loop over it meets the replies in list order. The elements are const, so a reader cannot alter a
// wording through it. Code that wants one particular reply uses the constant of that name, which
// also carries the hole check that these entries have lost.
inline constexpr std::span<const Listed> all{listed};

// The text with its holes filled by `pieces`, in order.
std::string fill(std::string_view text, std::initializer_list<std::string_view> pieces);

// The compiler works out Holes from the reply and counts the pieces, and the constraint lets the
// call through only when the two agree. text(cannot_take, "rug") has 1 and 1 and compiles;
// text(cannot_fill_with, "flask") has 2 and 1 and does not. A reply without holes is refused even
// with no pieces, since it already reads as its text and needs no new string. Only the number is
// checked: pieces given in the wrong order compile and end up in each other's holes.
template <std::size_t Holes, typename... Pieces>
requires(Holes > 0 && sizeof...(Pieces) == Holes) std::string
    text(const Reply<Holes>& r, const Pieces&... pieces) {
  // Each piece becomes a string_view in the order given, so text(cannot_fill_with, "flask",
  // "wine") returns "You can't fill the flask with the wine." A std::string, a literal or a reply
  // without holes will do as a piece; a number must be turned into text by the caller first, and a
  // char pointer must not be null. The views last only until fill() returns, which is enough
  // because it copies the characters into the string it gives back. With the counts already
  // matched, no hole is left over and no piece is lost.
  return fill(r.text, {std::string_view(pieces)...});
}

}  // namespace qv::replies
