# The game in a real terminal, driven through tmux (tests/terminal/). Each
# test skips itself (status 77) where tmux is missing.
add_test(NAME terminal.harness COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/harness_test.sh)
add_test(NAME terminal.startup
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/startup_test.sh
          $<TARGET_FILE:quorvane> ${CMAKE_BINARY_DIR}/world)
set_tests_properties(terminal.harness terminal.startup PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS terminal)

# The winning route of docs/walkthrough.keys played whole in the real
# terminal (skips until that file exists), and its checks shown to fail on
# the lifecycle fixture's short win.
add_test(NAME terminal.walkthrough
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/walkthrough_test.sh
          $<TARGET_FILE:quorvane> $<TARGET_FILE:quorvane-replay>
          ${CMAKE_BINARY_DIR}/world ${CMAKE_SOURCE_DIR}/world ${CMAKE_SOURCE_DIR}/docs/walkthrough.keys
          --expect "You have scored 500 out of 500"
          --expect "Suddenly there is a deathly hush!"
          --expect "Hit any key to finish")
add_test(NAME terminal.walkthrough_harness
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/walkthrough_harness_test.sh
          $<TARGET_FILE:quorvane> $<TARGET_FILE:quorvane-replay>
          ${CMAKE_BINARY_DIR}/tests/worlds/lifecycle ${CMAKE_CURRENT_SOURCE_DIR}/worlds/lifecycle
          ${CMAKE_CURRENT_SOURCE_DIR}/transcripts/lifecycle/ending_pages.keys)
set_tests_properties(terminal.walkthrough terminal.walkthrough_harness PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 300 LABELS terminal)

# Taking and dropping, save, quit, a new start and restore in the real
# terminal: everything is found where it was.
add_test(NAME terminal.save_restore
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/save_restore_story.sh
          $<TARGET_FILE:quorvane> ${CMAKE_BINARY_DIR}/world)
set_tests_properties(terminal.save_restore PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS terminal)

# A terminal that cannot place its cursor, Ctrl-\, a pipe for a data file
# (with a SIGTERM at start-up) and a file-size limit while saving.
add_test(NAME terminal.faults
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/faults_test.sh
          $<TARGET_FILE:quorvane> ${CMAKE_BINARY_DIR}/world)
set_tests_properties(terminal.faults PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS terminal)

# Centring, the console's colours, NO_COLOR, recall, undo and a key typed
# ahead of the death question, in the real terminal.
add_test(NAME terminal.console_comfort
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/console_comfort_test.sh
          $<TARGET_FILE:quorvane> ${CMAKE_BINARY_DIR}/world ${CMAKE_BINARY_DIR}/tests/worlds/lifecycle)
set_tests_properties(terminal.console_comfort PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS terminal)

# Editing the command line with the keys a terminal sends as sequences
# ncurses does not know.
add_test(NAME terminal.line_editing
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/line_editing_test.sh
          $<TARGET_FILE:quorvane> ${CMAKE_BINARY_DIR}/world)
set_tests_properties(terminal.line_editing PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS terminal)

# An 80 x 24 terminal played beside an 80 x 25 one (the introduction, a
# save question, long output, a restored game), the notice below that, and
# PageUp and PageDown paging back through what was said.
add_test(NAME terminal.short_terminal
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/short_terminal_test.sh
          $<TARGET_FILE:quorvane> $<TARGET_FILE:quorvane-replay> ${CMAKE_BINARY_DIR}/world
          ${CMAKE_SOURCE_DIR}/docs/walkthrough.keys)
add_test(NAME terminal.scrollback
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/scrollback_test.sh
          $<TARGET_FILE:quorvane> ${CMAKE_BINARY_DIR}/world)
set_tests_properties(terminal.short_terminal terminal.scrollback PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS terminal)

# A game played with --transcript replays from it to the same screen.
add_test(NAME terminal.transcript_replay
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/transcript_replay_test.sh
          $<TARGET_FILE:quorvane> $<TARGET_FILE:quorvane-replay> ${CMAKE_BINARY_DIR}/world)
set_tests_properties(terminal.transcript_replay PROPERTIES
  SKIP_RETURN_CODE 77 TIMEOUT 120 LABELS terminal)
