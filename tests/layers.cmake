# The order of the engine's folders: the build runs the check already; the
# suite shows that it passes on src/ and that it refuses a tree whose low
# folder includes a higher one.
set(layer_check ${CMAKE_SOURCE_DIR}/scripts/check-layers.sh)
add_test(NAME layers.order COMMAND ${layer_check} ${CMAKE_SOURCE_DIR}/src ${QV_LAYER_ORDER})
add_test(NAME layers.harness.refuses_an_upward_include
         COMMAND ${layer_check} ${CMAKE_CURRENT_SOURCE_DIR}/layer_fixture low high)
set_tests_properties(layers.harness.refuses_an_upward_include PROPERTIES
  PASS_REGULAR_EXPRESSION "low.h:4: low/ includes high/, which comes after it")
