# The order of the engine's folders: the build runs the check already; the
# suite shows that it passes on src/ and that it refuses a tree whose low
# folder includes a higher one, or whose includes name a folder in angle
# brackets or climb out with "../".
set(layer_check ${CMAKE_SOURCE_DIR}/scripts/check-layers.sh)
add_test(NAME layers.order COMMAND ${layer_check} ${CMAKE_SOURCE_DIR}/src ${QV_LAYER_ORDER})

function(layer_refusal what message)
  add_test(NAME layers.harness.refuses_${what}
           COMMAND ${layer_check} ${CMAKE_CURRENT_SOURCE_DIR}/layer_fixture low high)
  set_tests_properties(layers.harness.refuses_${what} PROPERTIES
    PASS_REGULAR_EXPRESSION "${message}")
endfunction()
layer_refusal(an_upward_include "low.h:4: low/ includes high/, which comes after it")
layer_refusal(an_angle_include
  "around.h:5: includes <low/...>; the folders of src/ are included in quotes")
layer_refusal(a_climbing_include
  "around.h:6: includes \"\\.\\./low/low.h\", which climbs out of its folder")
