# The world compiler's own suite: one broken world per error it reports
# (tests/world_errors/<case>: the world, and `expected` holding the message
# fragments, file and line included, that `check` must print, in that order
# when an `ordered` file is beside it), the checks of the harness itself,
# and the shipped world, which must be clean.
set(QV_WORLD_ERROR_RUNNER ${CMAKE_CURRENT_SOURCE_DIR}/world_error_case.sh)

file(GLOB world_error_cases LIST_DIRECTORIES true CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/world_errors/*)
foreach(case_dir ${world_error_cases})
  if(IS_DIRECTORY ${case_dir})
    get_filename_component(case ${case_dir} NAME)
    add_test(NAME world.error.${case}
             COMMAND ${QV_WORLD_ERROR_RUNNER} $<TARGET_FILE:quorvane-world> ${case_dir})
  endif()
endforeach()

# The harness must report a world that passes and a fragment that is not
# printed; each of these runs it on a case made to fail and looks for its
# complaint.
set(world_harness ${CMAKE_CURRENT_SOURCE_DIR}/world_harness)
add_test(NAME world.harness.reports_wrong_expectation
         COMMAND ${QV_WORLD_ERROR_RUNNER} $<TARGET_FILE:quorvane-world> ${world_harness}/wrong-expectation)
set_tests_properties(world.harness.reports_wrong_expectation PROPERTIES
  PASS_REGULAR_EXPRESSION "expected fragment missing from the output: world.yaml:7: room 1: exit n leads to room 99")
add_test(NAME world.harness.reports_wrong_order
         COMMAND ${QV_WORLD_ERROR_RUNNER} $<TARGET_FILE:quorvane-world> ${world_harness}/wrong-order)
set_tests_properties(world.harness.reports_wrong_order PROPERTIES
  PASS_REGULAR_EXPRESSION "expected fragment out of order: rooms.yaml:2: room number")
add_test(NAME world.harness.reports_clean_world
         COMMAND ${QV_WORLD_ERROR_RUNNER} $<TARGET_FILE:quorvane-world> ${world_harness}/clean-world)
set_tests_properties(world.harness.reports_clean_world PROPERTIES
  PASS_REGULAR_EXPRESSION "check passed, but this world is broken")

# The world that ships: no errors and no warnings.
add_test(NAME world.shipped.check
         COMMAND $<TARGET_FILE:quorvane-world> check --strict ${CMAKE_SOURCE_DIR}/world)

# A build cut short by a file-size limit leaves the old files whole.
add_test(NAME world.build.all_or_nothing
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/world_build_limit.sh $<TARGET_FILE:quorvane-world>
                 ${CMAKE_CURRENT_SOURCE_DIR}/worlds/compiler-valid ${CMAKE_SOURCE_DIR}/world)
