# Installing: `cmake --install` with a prefix and DESTDIR, and the Debian
# packages of `make deb` (named in QV_DEB and QV_TOOLS_DEB): their
# contents, dependencies, lintian and validators, the game played from
# them unpacked, with the checks shown to fail, and a second `make deb`
# elsewhere giving the same bytes. package.build remakes the packages
# first, so they are those of the sources tested even after a rebase.
add_test(NAME package.install
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/install_test.sh ${CMAKE_BINARY_DIR})
if(QV_DEB)
  get_filename_component(qv_deb_dir ${QV_DEB} DIRECTORY)
  add_test(NAME package.build
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/make_deb.sh ${CMAKE_SOURCE_DIR} ${qv_deb_dir})
  add_test(NAME package.deb
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/package_test.sh ${QV_DEB} ${QV_TOOLS_DEB}
            ${QV_FIXTURE_OUT}/lifecycle)
  add_test(NAME package.harness
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/package_harness_test.sh ${QV_DEB} ${QV_TOOLS_DEB}
            ${QV_FIXTURE_OUT}/lifecycle)
  add_test(NAME package.reproducible
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/reproducible_test.sh ${CMAKE_SOURCE_DIR} ${QV_DEB}
            ${QV_TOOLS_DEB})
  set_tests_properties(package.build PROPERTIES FIXTURES_SETUP packages TIMEOUT 900)
  set_tests_properties(package.deb package.harness package.reproducible PROPERTIES
    FIXTURES_REQUIRED packages)
  set_tests_properties(package.deb PROPERTIES TIMEOUT 300)
  set_tests_properties(package.harness package.reproducible PROPERTIES TIMEOUT 900)
endif()
