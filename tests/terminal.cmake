# The game in a real terminal, driven through tmux (tests/terminal/). Each
# test skips itself (status 77) where tmux is missing.
add_test(NAME terminal.harness COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/harness_test.sh)
add_test(NAME terminal.startup
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/startup_test.sh
          $<TARGET_FILE:quorvane> ${CMAKE_BINARY_DIR}/world)
set_tests_properties(terminal.harness terminal.startup PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS terminal)
