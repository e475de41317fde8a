# The Debian package: `cpack -G DEB` in a build tree (the release one for
# shipping) packs what Install.cmake installs, under /usr.
include_guard(GLOBAL)

set(PAWPATH_PACKAGE_MAINTAINER "Pawpath maintainers <maintainers@pawpath.invalid>"
    CACHE STRING "The Maintainer field of the Debian package: a name and a mail address")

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

# Everything of a plain install except the font copies, and the links to the
# system's fonts in their place (see Install.cmake); hence the font package
# in Depends, which no binary can reveal.
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};pawpath;game;/"
  "${CMAKE_BINARY_DIR};pawpath;fontlinks;/")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
find_program(PAWPATH_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PAWPATH_DPKG_SHLIBDEPS)
  # The library packages and their lowest versions, read from the program.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  message(STATUS "No dpkg-shlibdeps (Debian package dpkg-dev): the package lists its libraries by hand")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
    ", libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, libsdl2-ttf-2.0-0, libstdc++6, libgcc-s1, libc6")
endif()

include(CPack)

# The package made from the build tree the tests run in, so the suite needs
# no release build; that tree's program is what gets packed.
add_test(NAME install.package
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/package.sh
          $<TARGET_FILE:pawpath> ${CMAKE_BINARY_DIR}/tests/install/package ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
set_tests_properties(install.package PROPERTIES TIMEOUT 300)
