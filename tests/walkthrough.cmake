# The game won, end to end: docs/walkthrough.keys (the winning route of
# docs/WALKTHROUGH.md as the raw key stream) replayed with seed 1 on the
# shipped world must reach the full score, show the winning pages and end
# the program, with the transcript of tests/walkthrough/walkthrough.out.
# It skips itself (status 77) until the key file exists.
set(QV_WALKTHROUGH_KEYS ${CMAKE_SOURCE_DIR}/docs/walkthrough.keys)
add_test(NAME transcript.walkthrough
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/walkthrough/run_walkthrough.sh
          $<TARGET_FILE:quorvane-replay> ${CMAKE_BINARY_DIR}/world ${CMAKE_SOURCE_DIR}/world
          ${QV_WALKTHROUGH_KEYS} ${CMAKE_CURRENT_SOURCE_DIR}/walkthrough/walkthrough.out
          --expect "You have scored 500 out of 500"
          --expect "Suddenly there is a deathly hush!"
          --expect "Hit any key to finish")
# The checks above can fail: shown on the lifecycle fixture's short win.
add_test(NAME transcript.walkthrough_harness
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/walkthrough/harness_test.sh
          $<TARGET_FILE:quorvane-replay> ${QV_FIXTURE_OUT}/lifecycle
          ${CMAKE_CURRENT_SOURCE_DIR}/worlds/lifecycle
          ${CMAKE_CURRENT_SOURCE_DIR}/transcripts/lifecycle/ending_pages.keys)
set_tests_properties(transcript.walkthrough transcript.walkthrough_harness PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS walkthrough)
