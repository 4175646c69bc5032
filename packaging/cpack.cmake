# The two Debian packages of `make deb`, one per install component:
# quorvane (the game) and quorvane-tools (for writing worlds). Their
# dependencies are those of the shared libraries the programs link, as
# dpkg-shlibdeps finds them in the built binaries, so the game no longer
# depends on the YAML library only the compiler uses.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Perpetua Quillfeather <quorvane@example.org>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game tools)
set(CPACK_COMPONENTS_GROUPING IGNORE)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME quorvane)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_DESCRIPTION "text adventure in the halls and cellars of a vanished sorceress
Your great-aunt Araminta has vanished in a puff of violet smoke and left
you Quorvane Hall, on condition that you put the family's Prayer Rug
back on the chapel altar. Type plain English at the prompt of a colour
terminal 80 columns wide; the game answers in prose and keeps your score
out of 500.
.
A plain line mode (--plain) plays the same game as plain lines for
screen readers, braille displays, pipes and scripts.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME quorvane-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION devel)
# The replay tool plays the world the game installs.
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "quorvane (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "world compiler and replay tool for the Quorvane text adventure
quorvane-world checks a world of the Quorvane text adventure, written as
YAML files, and compiles it into the files the game reads; it also draws
the map of its rooms and lists the prose no play has shown. The package
carries the source of the world the game installs, to read, check and
change.
.
quorvane-replay plays the game headless from a stream of keys and prints
the screens, as the golden transcript tests of a world do.")

set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Stripped as dh_strip does, comments and notes too, by a script of our
# own (CPack's stripping keeps them).
set(CPACK_STRIP_FILES OFF)
set(CPACK_QV_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/strip.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
