# Signals, closed pipes and a fatal start-up, met alike by every program.
add_test(NAME faults.policy
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/faults/fault_policy_test.sh
          $<TARGET_FILE:quorvane> $<TARGET_FILE:quorvane-replay> $<TARGET_FILE:quorvane-world>
          ${CMAKE_BINARY_DIR}/world ${CMAKE_SOURCE_DIR}/world)
