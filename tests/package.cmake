# Installing: `cmake --install` with a prefix and DESTDIR, and the Debian
# package of `make deb` (make test builds it first and names it in QV_DEB):
# its contents, dependencies and lintian, and the game played from it
# unpacked, with its checks shown to fail.
add_test(NAME package.install
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/install_test.sh ${CMAKE_BINARY_DIR})
if(QV_DEB)
  add_test(NAME package.deb
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/package_test.sh ${QV_DEB} ${QV_FIXTURE_OUT}/lifecycle)
  add_test(NAME package.harness
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/package_harness_test.sh ${QV_DEB}
            ${QV_FIXTURE_OUT}/lifecycle)
  set_tests_properties(package.deb package.harness PROPERTIES TIMEOUT 300)
endif()
