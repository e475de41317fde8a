# The Debian package: `cpack -G DEB` in a build tree (the release one for
# shipping) packs the shared part of Install.cmake's rules, under /usr, with
# the few things a Debian system wants done its own way.
include_guard(GLOBAL)

set(PAWPATH_PACKAGE_MAINTAINER "Pawpath maintainers <maintainers@pawpath.invalid>"
    CACHE STRING "The Maintainer field of the Debian package: a name and a mail address")

# Debian's rules: a game's program lives in /usr/games (on every user's PATH,
# and ../share/pawpath from there is the same folder as from /usr/bin).
install(TARGETS pawpath RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)

# Debian: links to the system's fonts in place of copies, with their package
# in Depends, so that font fixes reach the game. Relative, as links inside
# /usr should be.
foreach(f ${PAWPATH_FONT_FILES})
  get_filename_component(_name ${f} NAME)
  install(CODE "
    set(_folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${PAWPATH_DATA_DESTINATION}\")
    file(MAKE_DIRECTORY \"\${_folder}\")
    message(STATUS \"Linking: \${_folder}/${_name}\")
    file(CREATE_LINK ../fonts/truetype/dejavu/${_name} \"\${_folder}/${_name}\" SYMBOLIC)"
    COMPONENT debian EXCLUDE_FROM_ALL)
endforeach()

# Debian: every package carries a changelog in its own format. The entry is
# rewritten only when the version or maintainer changes, so its date is the
# day the version was first configured, not the last reconfigure.
set(_pawpath_changelog ${CMAKE_BINARY_DIR}/packaging/changelog)
set(_pawpath_changelog_head "pawpath (${PROJECT_VERSION}) stable; urgency=medium")
set(_pawpath_changelog_old "")
if(EXISTS ${_pawpath_changelog})
  file(READ ${_pawpath_changelog} _pawpath_changelog_old)
endif()
string(FIND "${_pawpath_changelog_old}" "${_pawpath_changelog_head}\n" _pawpath_head_at)
string(FIND "${_pawpath_changelog_old}" "\n -- ${PAWPATH_PACKAGE_MAINTAINER}  " _pawpath_signed_at)
if(NOT _pawpath_head_at EQUAL 0 OR _pawpath_signed_at EQUAL -1)
  string(TIMESTAMP _pawpath_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  file(WRITE ${_pawpath_changelog}
    "${_pawpath_changelog_head}\n\n  * Version ${PROJECT_VERSION}.\n\n -- ${PAWPATH_PACKAGE_MAINTAINER}  ${_pawpath_changelog_date}\n")
endif()
add_custom_command(OUTPUT ${_pawpath_changelog}.gz
  COMMAND ${PAWPATH_GZIP} -9 -n -k -f ${_pawpath_changelog}
  DEPENDS ${_pawpath_changelog} VERBATIM)
add_custom_target(pawpath_changelog ALL DEPENDS ${_pawpath_changelog}.gz)
install(FILES ${_pawpath_changelog}.gz DESTINATION ${PAWPATH_DOC_DESTINATION} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pawpath)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pawpath maintainers")
set(CPACK_PACKAGE_CONTACT ${PAWPATH_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-matching puzzle with animal tiles")
# dpkg shows the lines after the summary as the long description.
set(CPACK_PACKAGE_DESCRIPTION
"Pawpath is a single-player puzzle on a 16 x 9 board of animal tiles inside an
empty ring. Tap two equal animals: when a path of at most three straight lines
through empty cells joins them, both vanish. After each pair the remaining
tiles close up in one of seven ways, a stuck board is reshuffled, and two
hints per level mark a pair that can be joined. There are 150 levels against
the clock, played with the mouse, touch or the keyboard alone, in English or
Vietnamese.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The program is the only binary; its symbols serve no player.
set(CPACK_STRIP_FILES ON)

set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};pawpath;game;/"
  "${CMAKE_BINARY_DIR};pawpath;debian;/")
# No binary reveals the fonts, so their package is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
find_program(PAWPATH_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PAWPATH_DPKG_SHLIBDEPS)
  # The library packages and their lowest versions, read from the program.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  message(STATUS "No dpkg-shlibdeps (Debian package dpkg-dev): the package lists its libraries by hand")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
    ", libsdl2-2.0-0, libpng16-16, libsdl2-ttf-2.0-0, libstdc++6, libgcc-s1, libc6")
endif()

include(CPack)

# The package made from the build tree the tests run in, so the suite needs
# no release build; that tree's program is what gets packed.
add_test(NAME install.package
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/package.sh
          $<TARGET_FILE:pawpath> ${CMAKE_BINARY_DIR}/tests/install/package ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
# About 8 s, most of it the package's compression.
pawpath_test_seconds(_timeout 90)
set_tests_properties(install.package PROPERTIES TIMEOUT ${_timeout} RESOURCE_LOCK build_tree_install)
