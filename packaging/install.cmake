# What an install holds, for `make install` (any PREFIX, DESTDIR) and for
# the two Debian packages of `make deb` (CPack, prefix /usr), one per
# install component:
#   game   the game where Debian keeps games, its compiled world beside the
#          other games' data, its manual page, desktop entry, icon,
#          AppStream metadata and bash completion;
#   tools  the world compiler and the replay tool in bin, the world's
#          source for the compiler to check, their pages and completions.
# Each package carries the copyright and the changelog.
set(QV_DESKTOP_ID org.example.quorvane)
set(qv_packaging ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS quorvane RUNTIME DESTINATION ${QV_GAMES_DIR} COMPONENT game)
install(FILES
  ${CMAKE_BINARY_DIR}/world/Word.Fil ${CMAKE_BINARY_DIR}/world/ROOM.DAT
  ${CMAKE_BINARY_DIR}/world/Text.Dat ${CMAKE_BINARY_DIR}/world/Detail.Fil
  ${CMAKE_BINARY_DIR}/world/story.beg
  DESTINATION ${QV_WORLD_INSTALL_DIR} COMPONENT game)
install(FILES ${qv_packaging}/desktop/${QV_DESKTOP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${qv_packaging}/desktop/quorvane.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT game)
install(FILES ${qv_packaging}/desktop/${QV_DESKTOP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)

install(TARGETS quorvane-world quorvane-replay RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  COMPONENT tools)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/world/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvane-tools/world COMPONENT tools
  FILES_MATCHING PATTERN "*.yaml")

# The release date of the newest changelog entry, as YYYY-MM-DD: the date
# the manual pages give.
function(qv_changelog_date var changelog)
  file(STRINGS ${changelog} trailers REGEX "^ -- ")
  list(GET trailers 0 newest)
  if(NOT newest MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${changelog}: no date in its newest entry's trailer line")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${CMAKE_MATCH_2} month)
  math(EXPR month "${month} + 1")
  string(LENGTH "${day}" day_digits)
  if(day_digits EQUAL 1)
    set(day 0${day})
  endif()
  if(month LESS 10)
    set(month 0${month})
  endif()
  set(${var} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()
qv_changelog_date(QV_RELEASE_DATE ${qv_packaging}/changelog)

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

# The manual pages, with the version and the changelog's date filled in.
set(qv_man_out ${CMAKE_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${qv_man_out})
foreach(page quorvane.6 quorvane-world.1 quorvane-replay.1)
  string(REGEX MATCH "[0-9]$" section ${page})
  set(component tools)
  if(page STREQUAL "quorvane.6")
    set(component game)
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/docs/man/${page} ${qv_man_out}/${page} @ONLY)
  qv_compress(${qv_man_out}/${page} ${qv_man_out}/${page}.gz)
  install(FILES ${qv_man_out}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section}
    COMPONENT ${component})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qv_packaging}/changelog)

qv_compress(${qv_packaging}/changelog ${qv_man_out}/changelog.gz)
add_custom_target(install_files ALL DEPENDS ${qv_compressed})
install(FILES ${qv_man_out}/changelog.gz ${qv_packaging}/copyright
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvane COMPONENT game)
install(FILES ${qv_man_out}/changelog.gz ${qv_packaging}/copyright
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvane-tools COMPONENT tools)
set(qv_completions ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${qv_packaging}/completion/quorvane DESTINATION ${qv_completions} COMPONENT game)
install(FILES ${qv_packaging}/completion/quorvane-world ${qv_packaging}/completion/quorvane-replay
  DESTINATION ${qv_completions} COMPONENT tools)

include(packaging/cpack.cmake)
