include(${CMAKE_SOURCE_DIR}/fuzz/targets.cmake)

# The kept fuzz inputs (fuzz/corpus/<target>/seed-*: valid, damaged and
# played streams) replayed through each fuzz target's entry point in the
# ordinary build, so they guard against regressions on every test run.
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
foreach(source ${fuzz_sources})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name}_replay ${source} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_replay_main.cpp)
  qv_fuzz_needs(${name}_replay ${name})
  file(GLOB seeds CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name}/seed-*)
  add_test(NAME fuzz_corpus.${name} COMMAND ${name}_replay ${seeds})
endforeach()

# The runner reports what it cannot replay.
if(TARGET fuzz_save_reader_replay)
  add_test(NAME fuzz_corpus.harness_reports_a_missing_input
    COMMAND fuzz_save_reader_replay ${CMAKE_SOURCE_DIR}/fuzz/corpus/no-such-input)
  set_tests_properties(fuzz_corpus.harness_reports_a_missing_input PROPERTIES WILL_FAIL TRUE)
endif()
