# Every line of the shipped world's prose must be shown by some golden on
# the shipped world (the transcript groups whose world is "shipped", and
# the walkthrough), so that a bad break or a wrong record cannot go unseen.
set(shipped_goldens ${CMAKE_CURRENT_SOURCE_DIR}/walkthrough/walkthrough.out)
file(GLOB golden_groups LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/transcripts/*)
foreach(group_dir ${golden_groups})
  if(IS_DIRECTORY ${group_dir})
    set(group_world shipped)
    if(EXISTS ${group_dir}/world)
      file(STRINGS ${group_dir}/world group_world LIMIT_COUNT 1)
    endif()
    if(group_world STREQUAL "shipped")
      file(GLOB group_goldens CONFIGURE_DEPENDS ${group_dir}/*.out)
      list(APPEND shipped_goldens ${group_goldens})
    endif()
  endif()
endforeach()
# Text 9 greets a visitor to the Shrine who has not drunk the potion, and
# the Shrine lies beyond the bridge that only the potion's reader can raise.
add_test(NAME prose.shipped.coverage
         COMMAND $<TARGET_FILE:quorvane-world> coverage --except-text=9 ${CMAKE_SOURCE_DIR}/world
                 ${shipped_goldens})

# The check can fail: a golden that misses one line of a small world is
# reported with the line's place and text, one that shows them all passes,
# and an excepted text that is shown after all is named.
set(prose_harness ${CMAKE_CURRENT_SOURCE_DIR}/prose_harness)
add_test(NAME prose.harness.reports_unseen_line
         COMMAND $<TARGET_FILE:quorvane-world> coverage ${prose_harness}/world ${prose_harness}/partial.out)
set_tests_properties(prose.harness.reports_unseen_line PROPERTIES WILL_FAIL TRUE)
add_test(NAME prose.harness.names_unseen_line
         COMMAND $<TARGET_FILE:quorvane-world> coverage ${prose_harness}/world ${prose_harness}/partial.out)
set_tests_properties(prose.harness.names_unseen_line PROPERTIES
  PASS_REGULAR_EXPRESSION "world/rooms.yaml:6: not shown by any transcript: and does it well\\.\n1 line\\(s\\) of prose not shown")
add_test(NAME prose.harness.passes_when_all_shown
         COMMAND $<TARGET_FILE:quorvane-world> coverage ${prose_harness}/world ${prose_harness}/partial.out ${prose_harness}/rest.out)
add_test(NAME prose.harness.names_excepted_text_shown
         COMMAND $<TARGET_FILE:quorvane-world> coverage --except-text=12 ${prose_harness}/world
                 ${prose_harness}/partial.out ${prose_harness}/rest.out)
set_tests_properties(prose.harness.names_excepted_text_shown PROPERTIES
  PASS_REGULAR_EXPRESSION "text 12 is excepted, but a transcript shows all of it")

# The vocabulary report lists the nouns no word covers (the stairs, a
# view), and leaves out those a word covers (windows, the lake) and the
# rooms' own names (the cupboard).
add_test(NAME world.report.lists_uncovered_nouns
         COMMAND $<TARGET_FILE:quorvane-world> report
                 ${CMAKE_CURRENT_SOURCE_DIR}/world_errors/strict-scenery-unplaced)
set_tests_properties(world.report.lists_uncovered_nouns PROPERTIES
  PASS_REGULAR_EXPRESSION "room 1 A Cupboard \\([^)]*\\): stairs\nroom 2 A Corridor \\([^)]*rooms.yaml:7\\): view\nroom 3 A Balcony \\([^)]*\\): view\n3 noun\\(s\\) of the prose in 3 room\\(s\\) have no noun word")

# Every reply of the engine's table must be shown by some golden, on any
# world: a wording no play reaches, or one that drifted from what the game
# prints, is reported by name. Spared, and failing once shown after all:
# - replies that need a broken disk, a damaged or foreign saved game, or a
#   fault inside the game, which no golden's scratch folder can hold;
# - the games listing, whose free space differs from machine to machine;
# - replies no golden reaches yet (a golden that shows one drops it here).
file(GLOB_RECURSE every_golden CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/transcripts/*.out ${CMAKE_CURRENT_SOURCE_DIR}/plain/*.out)
list(APPEND every_golden ${CMAKE_CURRENT_SOURCE_DIR}/walkthrough/walkthrough.out)
set(replies_not_headless disk_full write_protected not_saved save_unreadable other_world_save
    cannot_be_restored damaged_save fatal_error no_saved_games)
set(replies_not_yet_shown nothing_there_to_take does_not_seem_to_fit not_onto_itself
    nothing_there cannot_unlock_open_door save_needs_name drawer_already_open
    drawer_stuck looks_sharp acme_soap acme_rope gingerbready wave_aggressively
    nose_bumps hit_your_head inadvisable no_potion_any_more dial_too_low)
set(reply_exceptions "")
foreach(name ${replies_not_headless} ${replies_not_yet_shown})
  list(APPEND reply_exceptions --except-reply=${name})
endforeach()
add_test(NAME prose.engine.replies
         COMMAND $<TARGET_FILE:quorvane-world> coverage --replies ${reply_exceptions} ${every_golden})

# The replies check can fail: a golden that shows no reply at all leaves
# every one unseen, and an exception for a reply that is shown is named.
add_test(NAME prose.harness.reports_unseen_reply
         COMMAND $<TARGET_FILE:quorvane-world> coverage --replies ${prose_harness}/partial.out)
set_tests_properties(prose.harness.reports_unseen_reply PROPERTIES
  PASS_REGULAR_EXPRESSION "reply taken is not shown by any transcript: Taken\\.")
add_test(NAME prose.harness.names_excepted_reply_shown
         COMMAND $<TARGET_FILE:quorvane-world> coverage --replies --except-reply=taken
                 ${CMAKE_CURRENT_SOURCE_DIR}/transcripts/transfer/refusals_taking.out)
set_tests_properties(prose.harness.names_excepted_reply_shown PROPERTIES
  PASS_REGULAR_EXPRESSION "reply taken is excepted, but a transcript shows it")
