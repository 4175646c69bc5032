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
