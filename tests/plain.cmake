# The plain line mode: tests/plain/<group>/NAME.keys with NAME.out, piped
# into `quorvane --plain --seed 1` on the group's world (its "world" file
# names a fixture; none: the shipped world), and the whole winning route
# through a pipe.
qv_golden_tests(plain ${CMAKE_CURRENT_SOURCE_DIR}/plain
  ${CMAKE_CURRENT_SOURCE_DIR}/plain/run_plain.sh $<TARGET_FILE:quorvane>)

add_test(NAME plain.walkthrough
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/walkthrough/run_walkthrough.sh
          $<TARGET_FILE:quorvane> ${CMAKE_BINARY_DIR}/world ${CMAKE_SOURCE_DIR}/world
          ${CMAKE_SOURCE_DIR}/docs/walkthrough.keys ${CMAKE_CURRENT_SOURCE_DIR}/plain/walkthrough.out
          --expect "You have scored 500 out of 500"
          --expect "Suddenly there is a deathly hush!" --plain)
set_tests_properties(plain.walkthrough PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

# The checks above can fail.
add_test(NAME plain.harness
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/plain/harness_test.sh
          $<TARGET_FILE:quorvane> ${QV_FIXTURE_OUT}/lifecycle ${CMAKE_CURRENT_SOURCE_DIR}/worlds/lifecycle
          ${CMAKE_CURRENT_SOURCE_DIR}/plain/lifecycle/save_restore.keys
          ${CMAKE_CURRENT_SOURCE_DIR}/plain/lifecycle/ending.keys)
