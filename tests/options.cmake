# The options of the game and of the replay tool, as a table.
add_test(NAME options.table
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/options/options_test.sh
          $<TARGET_FILE:quorvane> $<TARGET_FILE:quorvane-replay> ${QV_FIXTURE_OUT}/lifecycle)
