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
  X(stuck_hint, "If you're REALLY stuck, you can type in `AUTHOR' and drop me a line.")                  \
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
  X(fatal_error, "Fatal internal error - hit [RETURN] to exit.")
// clang-format on

// The number of "{}" holes in a text.
consteval std::size_t holes_in(std::string_view text) {
  std::size_t holes = 0;
  for (std::size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2))
    ++holes;
  return holes;
}

// A reply with its number of holes; one without holes reads as its text.
template <std::size_t Holes>
struct Reply {
  std::string_view name;
  std::string_view text;
  constexpr operator std::string_view() const requires(Holes == 0) { return text; }
};

#define QV_REPLY_CONSTANT(id, words) inline constexpr Reply<holes_in(words)> id{#id, words};
QV_REPLIES(QV_REPLY_CONSTANT)
#undef QV_REPLY_CONSTANT

// Every reply, in the order above, for the checks that read them all.
struct Listed {
  std::string_view name;
  std::string_view text;
};

#define QV_REPLY_LISTED(id, words) Listed{#id, words},
inline constexpr Listed listed[] = {QV_REPLIES(QV_REPLY_LISTED)};
#undef QV_REPLY_LISTED

inline constexpr std::span<const Listed> all{listed};

// The text with its holes filled by `pieces`, in order.
std::string fill(std::string_view text, std::initializer_list<std::string_view> pieces);

template <std::size_t Holes, typename... Pieces>
requires(Holes > 0 && sizeof...(Pieces) == Holes) std::string
    text(const Reply<Holes>& r, const Pieces&... pieces) {
  return fill(r.text, {std::string_view(pieces)...});
}

}  // namespace qv::replies
