# The documents drawn from the shipped world must match it: the map, and
# the counts docs/WORLD.md quotes from quorvane-world stats. Each check is
# shown to fail on a fixture world, which neither document describes.
set(QV_DOCS_CURRENT ${CMAKE_CURRENT_SOURCE_DIR}/docs_current.sh)
foreach(kind map stats)
  if(kind STREQUAL "map")
    set(doc ${CMAKE_SOURCE_DIR}/docs/map.dot)
    set(fix "make map rewrites docs/map.dot")
  else()
    set(doc ${CMAKE_SOURCE_DIR}/docs/WORLD.md)
    set(fix "make regen rewrites the block")
  endif()
  add_test(NAME docs.${kind}_current
           COMMAND ${QV_DOCS_CURRENT} ${kind} $<TARGET_FILE:quorvane-world> ${CMAKE_SOURCE_DIR}/world ${doc})
  add_test(NAME docs.${kind}_harness
           COMMAND ${QV_DOCS_CURRENT} ${kind} $<TARGET_FILE:quorvane-world>
                   ${CMAKE_CURRENT_SOURCE_DIR}/worlds/compiler-valid ${doc})
  set_tests_properties(docs.${kind}_harness PROPERTIES PASS_REGULAR_EXPRESSION "${fix}")
endforeach()

# docs/WORLD.md's "first room in ten minutes", followed on a scratch copy of
# the world at the numbers stats gives as free: it must check strictly,
# build and play, also once an author has taken the next free numbers.
# Shown to fail when the document's verb word is given the wrong number.
set(QV_WORLD_WALKTHROUGH ${CMAKE_CURRENT_SOURCE_DIR}/world_walkthrough.sh)
add_test(NAME docs.first_room
         COMMAND ${QV_WORLD_WALKTHROUGH} $<TARGET_FILE:quorvane-world> $<TARGET_FILE:quorvane-replay>
                 ${CMAKE_SOURCE_DIR}/world ${CMAKE_SOURCE_DIR}/docs/WORLD.md)
add_test(NAME docs.first_room_grown
         COMMAND ${QV_WORLD_WALKTHROUGH} $<TARGET_FILE:quorvane-world> $<TARGET_FILE:quorvane-replay>
                 ${CMAKE_SOURCE_DIR}/world ${CMAKE_SOURCE_DIR}/docs/WORLD.md --grown)
add_test(NAME docs.first_room_harness
         COMMAND ${QV_WORLD_WALKTHROUGH} $<TARGET_FILE:quorvane-world> $<TARGET_FILE:quorvane-replay>
                 ${CMAKE_SOURCE_DIR}/world ${CMAKE_SOURCE_DIR}/docs/WORLD.md --break)
set_tests_properties(docs.first_room_harness PROPERTIES
  PASS_REGULAR_EXPRESSION "the play lacks \"Taken.\"")
