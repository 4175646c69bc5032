# The options of the game, the replay tool and the world compiler, as a
# table.
add_test(NAME options.table
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/options/options_test.sh
          $<TARGET_FILE:quorvane> $<TARGET_FILE:quorvane-replay> ${QV_FIXTURE_OUT}/lifecycle
          $<TARGET_FILE:quorvane-world> ${CMAKE_CURRENT_SOURCE_DIR}/worlds/lifecycle)
