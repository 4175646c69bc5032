# qv_fuzz_needs(<target> <harness>): what the harness fuzz/<harness>.cpp
# needs beyond its own source, for the fuzz build and for the replay of its
# kept corpus in the test build alike.
function(qv_fuzz_needs target harness)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
  if(harness STREQUAL "fuzz_world_source")
    target_link_libraries(${target} PRIVATE quorvane_world_compiler)
  elseif(harness STREQUAL "fuzz_options")
    target_link_libraries(${target} PRIVATE quorvane_programs)
  else()
    target_link_libraries(${target} PRIVATE quorvane_core)
  endif()
  # The games play the build's compiled shipped world (QV_FUZZ_WORLD in
  # the environment overrides it at run time).
  if(harness MATCHES "^fuzz_(game|plain)$")
    add_dependencies(${target} world)
    target_compile_definitions(${target} PRIVATE QV_FUZZ_WORLD="${CMAKE_BINARY_DIR}/world")
  endif()
endfunction()
