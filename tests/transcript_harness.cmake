# The golden-transcript runner shown to fail, with its make regen hint, on
# one of the lifecycle fixture's transcripts.
add_test(NAME transcript.harness
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/transcript_harness.sh
          $<TARGET_FILE:quorvane-replay> ${QV_FIXTURE_OUT}/lifecycle
          ${CMAKE_CURRENT_SOURCE_DIR}/transcripts/lifecycle/death_quit.keys
          ${CMAKE_CURRENT_SOURCE_DIR}/transcripts/lifecycle/death_quit.out)

# The same for a golden that starts from a saved game, which must be used.
add_test(NAME transcript.harness_restored
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/transcript_harness.sh
          $<TARGET_FILE:quorvane-replay> ${CMAKE_BINARY_DIR}/world
          ${CMAKE_CURRENT_SOURCE_DIR}/transcripts/shipped-stories/rug_on_altar.keys
          ${CMAKE_CURRENT_SOURCE_DIR}/transcripts/shipped-stories/rug_on_altar.out)
