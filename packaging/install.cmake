# What an install holds, for `make install` (any PREFIX, DESTDIR) and for
# the Debian package of `make deb` (CPack, prefix /usr): the game where
# Debian keeps games, its world beside the other games' data, the tools in
# bin, the manual pages compressed, the copyright and the changelog.
install(TARGETS quorvane RUNTIME DESTINATION ${QV_GAMES_DIR})
install(TARGETS quorvane-world quorvane-replay RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES
  ${CMAKE_BINARY_DIR}/world/Word.Fil ${CMAKE_BINARY_DIR}/world/ROOM.DAT
  ${CMAKE_BINARY_DIR}/world/Text.Dat ${CMAKE_BINARY_DIR}/world/Detail.Fil
  ${CMAKE_BINARY_DIR}/world/story.beg
  DESTINATION ${QV_WORLD_INSTALL_DIR})

# Compressed as Debian wants them: best compression, no name or time
# inside, so the same source gives the same files.
set(qv_compressed)
function(qv_compress source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
  set(qv_compressed ${qv_compressed} ${output} PARENT_SCOPE)
endfunction()

set(qv_man_out ${CMAKE_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${qv_man_out})
foreach(page quorvane.6 quorvane-world.1 quorvane-replay.1)
  string(REGEX MATCH "[0-9]$" section ${page})
  qv_compress(${CMAKE_SOURCE_DIR}/docs/man/${page} ${qv_man_out}/${page}.gz)
  install(FILES ${qv_man_out}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
qv_compress(${CMAKE_SOURCE_DIR}/packaging/changelog ${qv_man_out}/changelog.gz)
add_custom_target(install_files ALL DEPENDS ${qv_compressed})
install(FILES ${qv_man_out}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Perpetua Quillfeather <quorvane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text adventure in the halls and cellars of a vanished sorceress")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Your great-aunt Araminta has vanished in a puff of violet smoke and left
you Quorvane Hall, on condition that you put the family's Prayer Rug
back on the chapel altar. Type plain English at the prompt of an 80 x 25
colour terminal; the game answers in prose and keeps your score out of
500.
.
A plain line mode (--plain) plays the same game as plain lines for
screen readers, braille displays, pipes and scripts. The package also
holds the world compiler, quorvane-world, and quorvane-replay, which
plays a game headless from a stream of keys.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are those of the shared libraries the programs link,
# as dpkg-shlibdeps finds them in the built binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
