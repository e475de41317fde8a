# What `cmake --install` puts where: the program in bin/, its art, sounds and
# fonts in share/pawpath/ (which the program looks for beside its own folder),
# the menu entry, the icons, the manual page and the licence notices.
include_guard(GLOBAL)
include(GNUInstallDirs)

find_program(PAWPATH_HELP2MAN help2man)
if(NOT PAWPATH_HELP2MAN)
  message(FATAL_ERROR "help2man not found: install the Debian package help2man (it writes the manual page from --help)")
endif()
find_program(PAWPATH_GZIP gzip REQUIRED)

# Components: "program" and "fonts" are a plain install's own, "game" is what
# the Debian package shares with it (Package.cmake). A rule added later
# without a component of its own lands in both.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)

set(PAWPATH_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/pawpath)
set(PAWPATH_DOC_DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pawpath)
set(PAWPATH_ICON_SIZES 48 128 256)

# The manual page is written from the program's own --help by running it, so
# the two cannot drift apart; the text only the manual has is in packaging/.
set(_pawpath_man ${CMAKE_BINARY_DIR}/packaging/pawpath.6)
add_custom_command(
  OUTPUT ${_pawpath_man} ${_pawpath_man}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${PAWPATH_HELP2MAN} --section=6 --no-info
          --include=${PROJECT_SOURCE_DIR}/packaging/pawpath.h2m
          --output=${_pawpath_man} $<TARGET_FILE:pawpath>
  # -n leaves the time and name out of the archive, so rebuilds are identical.
  COMMAND ${PAWPATH_GZIP} -9 -n -k -f ${_pawpath_man}
  DEPENDS pawpath ${PROJECT_SOURCE_DIR}/packaging/pawpath.h2m
  COMMENT "Writing the manual page from pawpath --help"
  VERBATIM)
add_custom_target(pawpath_manual ALL DEPENDS ${_pawpath_man}.gz)

# Debian looks for the notices of everything in a package in one file named
# copyright; it is put together from the notices the asset step copies.
set(_pawpath_copyright ${CMAKE_BINARY_DIR}/packaging/copyright)
string(CONCAT _pawpath_copyright_text
  "Pawpath\n\n"
  "The program, its art and its sounds are made by this project's own code and\n"
  "its build-time asset tool; CREDITS.md in this folder says what comes from where.\n"
  "Two third-party sources go into the build: the tile pictures are rendered\n"
  "from Noto Color Emoji, and the interface text is set in DejaVu Sans. Their\n"
  "notices follow, as Debian's packages of them carry them.\n")
foreach(pkg fonts-noto-color-emoji fonts-dejavu-core)
  if(EXISTS /usr/share/doc/${pkg}/copyright)
    file(READ /usr/share/doc/${pkg}/copyright _notice)
    string(APPEND _pawpath_copyright_text "\n======== ${pkg} ========\n\n${_notice}")
  endif()
endforeach()
# Written only when it changes, so a reconfigure does not make it look new.
set(_pawpath_copyright_old "")
if(EXISTS ${_pawpath_copyright})
  file(READ ${_pawpath_copyright} _pawpath_copyright_old)
endif()
if(NOT _pawpath_copyright_old STREQUAL _pawpath_copyright_text)
  file(WRITE ${_pawpath_copyright} "${_pawpath_copyright_text}")
endif()

# The asset step's outputs sorted by where they go.
set(_pawpath_data_files)
set(_pawpath_font_files)
set(_pawpath_notice_files)
foreach(f ${PAWPATH_ASSET_FILES})
  get_filename_component(_name ${f} NAME)
  if(_name MATCHES "^LICENSE-")
    list(APPEND _pawpath_notice_files ${f})
  elseif(_name MATCHES "\\.ttf$")
    list(APPEND _pawpath_font_files ${f})
  elseif(NOT _name MATCHES "^icon-[0-9]+\\.png$")
    list(APPEND _pawpath_data_files ${f})
  endif()
endforeach()

install(TARGETS pawpath RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES ${_pawpath_data_files} DESTINATION ${PAWPATH_DATA_DESTINATION} COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/pawpath.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
foreach(size ${PAWPATH_ICON_SIZES})
  install(FILES ${PAWPATH_ASSET_DIR}/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME pawpath.png COMPONENT game)
endforeach()
install(FILES ${_pawpath_man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/CREDITS.md ${_pawpath_copyright} ${_pawpath_notice_files}
        DESTINATION ${PAWPATH_DOC_DESTINATION} COMPONENT game)
# A plain install carries its own copies of the fonts; the Debian package
# links to the system's instead (Package.cmake).
install(FILES ${_pawpath_font_files} DESTINATION ${PAWPATH_DATA_DESTINATION} COMPONENT fonts)
set(PAWPATH_FONT_FILES ${_pawpath_font_files})

# Tests of the install: the asset search and the icons in one program, the
# installed tree run with the build tree out of its reach in a script.
add_executable(install_tests
  ${PROJECT_SOURCE_DIR}/tests/install/AssetSearchTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/install/IconTest.cpp
  ${PROJECT_SOURCE_DIR}/src/app/AssetSearch.cpp)
target_include_directories(install_tests PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(install_tests PRIVATE pawpath_art GTest::gtest GTest::gtest_main)
target_compile_definitions(install_tests PRIVATE
  PAWPATH_TEST_ASSET_DIR="${PAWPATH_ASSET_DIR}"
  PAWPATH_TEST_TMP="${CMAKE_BINARY_DIR}/tests/install/tmp")
set_target_properties(install_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_dependencies(install_tests pawpath_assets)
pawpath_discover_tests(install_tests PREFIX "install." SECONDS 10)

add_test(NAME install.tree
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/install_tree.sh
          $<TARGET_FILE:pawpath> ${CMAKE_BINARY_DIR}/tests/install/tree ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
# Every install of the build tree rewrites its install_manifest.txt.
# About a second; a minute leaves room for a cold disk.
pawpath_test_seconds(_timeout 60)
set_tests_properties(install.tree PROPERTIES TIMEOUT ${_timeout} RESOURCE_LOCK build_tree_install)

# The set-up script against stand-ins for apt-get, sudo and dpkg-query.
add_test(NAME install.deps
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/install/install_deps.sh ${PROJECT_SOURCE_DIR}/scripts/install-deps.sh
          ${CMAKE_BINARY_DIR}/tests/install/deps)
# Well under a second.
pawpath_test_seconds(_timeout 20)
set_tests_properties(install.deps PROPERTIES TIMEOUT ${_timeout})
