# The game in a real terminal, driven through tmux (tests/terminal/). Each
# test skips itself (status 77) where tmux is missing.

# terminal.NAME runs tests/terminal/SCRIPT with the arguments that follow,
# for at most TIMEOUT seconds.
function(qv_terminal_test name timeout script)
  add_test(NAME terminal.${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/terminal/${script} ${ARGN})
  set_tests_properties(terminal.${name} PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT ${timeout} LABELS terminal)
endfunction()

set(terminal_game $<TARGET_FILE:quorvane>)
set(terminal_replay $<TARGET_FILE:quorvane-replay>)
set(terminal_world ${CMAKE_BINARY_DIR}/world)

qv_terminal_test(harness 120 harness_test.sh)
qv_terminal_test(startup 120 startup_test.sh ${terminal_game} ${terminal_world})

# The winning route of docs/walkthrough.keys played whole in the real
# terminal (skips until that file exists), and its checks shown to fail on
# the lifecycle fixture's short win.
qv_terminal_test(walkthrough 300 walkthrough_test.sh
  ${terminal_game} ${terminal_replay} ${terminal_world} ${CMAKE_SOURCE_DIR}/world ${CMAKE_SOURCE_DIR}/docs/walkthrough.keys
  --expect "You have scored 500 out of 500"
  --expect "Suddenly there is a deathly hush!"
  --expect "Hit any key to finish")
qv_terminal_test(walkthrough_harness 300 walkthrough_harness_test.sh
  ${terminal_game} ${terminal_replay}
  ${CMAKE_BINARY_DIR}/tests/worlds/lifecycle ${CMAKE_CURRENT_SOURCE_DIR}/worlds/lifecycle
  ${CMAKE_CURRENT_SOURCE_DIR}/transcripts/lifecycle/ending_pages.keys)

# Taking and dropping, save, quit, a new start and restore in the real
# terminal: everything is found where it was.
qv_terminal_test(save_restore 120 save_restore_story.sh ${terminal_game} ${terminal_world})

# A terminal that cannot place its cursor, Ctrl-\, a pipe for a data file
# (with a SIGTERM at start-up) and a file-size limit while saving.
qv_terminal_test(faults 120 faults_test.sh ${terminal_game} ${terminal_world})

# Centring, the console's colours, NO_COLOR, recall, undo and a key typed
# ahead of the death question, in the real terminal.
qv_terminal_test(console_comfort 120 console_comfort_test.sh
  ${terminal_game} ${terminal_world} ${CMAKE_BINARY_DIR}/tests/worlds/lifecycle)

# Editing the command line with the keys a terminal sends as sequences
# ncurses does not know.
qv_terminal_test(line_editing 120 line_editing_test.sh ${terminal_game} ${terminal_world})

# An 80 x 24 terminal played beside an 80 x 25 one (the introduction, a
# save question, long output, a restored game), the notice below that, and
# PageUp and PageDown paging back through what was said.
qv_terminal_test(short_terminal 120 short_terminal_test.sh
  ${terminal_game} ${terminal_replay} ${terminal_world} ${CMAKE_SOURCE_DIR}/docs/walkthrough.keys)
qv_terminal_test(scrollback 120 scrollback_test.sh ${terminal_game} ${terminal_world})

# A game played with --transcript replays from it to the same screen.
qv_terminal_test(transcript_replay 120 transcript_replay_test.sh ${terminal_game} ${terminal_replay} ${terminal_world})
