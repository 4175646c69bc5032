# The plain line mode: tests/plain/<group>/NAME.keys with NAME.out, piped
# into `quorvane --plain --seed 1` on the group's world (its "world" file
# names a fixture; none: the shipped world), and the whole winning route
# through a pipe.
file(GLOB plain_groups LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/plain/*)
foreach(group_dir ${plain_groups})
  if(IS_DIRECTORY ${group_dir})
    get_filename_component(group ${group_dir} NAME)
    set(world_dir ${CMAKE_BINARY_DIR}/world)
    if(EXISTS ${group_dir}/world)
      file(STRINGS ${group_dir}/world world_name LIMIT_COUNT 1)
      set(world_dir ${QV_FIXTURE_OUT}/${world_name})
    endif()
    file(GLOB keys_files CONFIGURE_DEPENDS ${group_dir}/*.keys)
    foreach(keys ${keys_files})
      get_filename_component(name ${keys} NAME_WE)
      add_test(NAME plain.${group}.${name}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/plain/run_plain.sh
                $<TARGET_FILE:quorvane> ${world_dir} ${keys} ${group_dir}/${name}.out)
    endforeach()
  endif()
endforeach()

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
