# Generated art, sounds and fonts. The asset tool is built first and run at
# build time; everything it writes goes to ${PAWPATH_ASSET_DIR} in the build
# tree and nothing generated is committed. Re-run whenever a recipe in
# assets/ or the tool's own code changes.
include_guard(GLOBAL)

find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(nlohmann_json REQUIRED)

set(PAWPATH_ASSET_DIR ${CMAKE_BINARY_DIR}/assets CACHE PATH "Folder the generated assets are written to")

# Third-party inputs, found now so that a missing package fails at configure
# time with the package to install, not halfway through a build.
find_file(PAWPATH_FONT_REGULAR DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu NO_DEFAULT_PATH)
find_file(PAWPATH_FONT_BOLD DejaVuSans-Bold.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu NO_DEFAULT_PATH)
find_file(PAWPATH_EMOJI_FONT NotoColorEmoji.ttf
  PATHS /usr/share/fonts/truetype/noto /usr/share/fonts/noto NO_DEFAULT_PATH)
if(NOT PAWPATH_FONT_REGULAR OR NOT PAWPATH_FONT_BOLD)
  message(FATAL_ERROR "DejaVu Sans (DejaVuSans.ttf and DejaVuSans-Bold.ttf) not found: install the Debian package fonts-dejavu-core")
endif()
if(NOT PAWPATH_EMOJI_FONT)
  message(FATAL_ERROR "NotoColorEmoji.ttf not found: install the Debian package fonts-noto-color-emoji")
endif()

# The SDL side of the tool (emoji rasterising) behind an SDL-free header.
file(GLOB _pawpath_art_src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/sdl/art/*.cpp)
add_library(pawpath_art STATIC ${_pawpath_art_src})
target_include_directories(pawpath_art PUBLIC ${PROJECT_SOURCE_DIR}/src)
# Surface conversions come from the backend, so there is one copy of them.
target_link_libraries(pawpath_art PUBLIC pawpath_sdl SDL2::SDL2 SDL2_ttf::SDL2_ttf)

add_subdirectory(${PROJECT_SOURCE_DIR}/tools/assetgen ${CMAKE_BINARY_DIR}/tools/assetgen)

set(_pawpath_sounds match refused pick hint reshuffle click win lose background star tick)
set(PAWPATH_ASSET_FILES)
foreach(f tiles.png tiles.json tiles@2x.png tiles@2x.json tiles@3x.png tiles@3x.json ui.png ui-1.png ui.json ui@2x.png ui@2x-1.png ui@2x.json
          backdrop.png backdrop_portrait.png icon-48.png icon-128.png icon-192.png icon-256.png icon-512.png
          ad_animals.json)
  list(APPEND PAWPATH_ASSET_FILES ${PAWPATH_ASSET_DIR}/${f})
endforeach()
foreach(kind 0 1 4 12 6 2 9 5)
  list(APPEND PAWPATH_ASSET_FILES ${PAWPATH_ASSET_DIR}/ad_animal_${kind}.png)
endforeach()
foreach(s ${_pawpath_sounds})
  list(APPEND PAWPATH_ASSET_FILES ${PAWPATH_ASSET_DIR}/${s}.wav)
endforeach()
file(GLOB _pawpath_recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)

add_custom_command(
  OUTPUT ${PAWPATH_ASSET_FILES}
  COMMAND pawpath_assetgen
          --recipes ${PROJECT_SOURCE_DIR}/assets
          --out ${PAWPATH_ASSET_DIR}
          --emoji-font ${PAWPATH_EMOJI_FONT}
  DEPENDS pawpath_assetgen ${_pawpath_recipes} ${PAWPATH_EMOJI_FONT}
  COMMENT "Drawing the tile sheet and interface art, synthesising the sounds"
  VERBATIM)
add_custom_command(
  OUTPUT ${PAWPATH_ASSET_DIR}/DejaVuSans.ttf ${PAWPATH_ASSET_DIR}/DejaVuSans-Bold.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PAWPATH_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PAWPATH_FONT_REGULAR} ${PAWPATH_ASSET_DIR}/DejaVuSans.ttf
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PAWPATH_FONT_BOLD} ${PAWPATH_ASSET_DIR}/DejaVuSans-Bold.ttf
  DEPENDS ${PAWPATH_FONT_REGULAR} ${PAWPATH_FONT_BOLD}
  COMMENT "Copying DejaVu Sans into the asset folder"
  VERBATIM)
list(APPEND PAWPATH_ASSET_FILES ${PAWPATH_ASSET_DIR}/DejaVuSans.ttf ${PAWPATH_ASSET_DIR}/DejaVuSans-Bold.ttf)

# The fonts' licences ask for their notices to travel with them. Slim images
# may leave out /usr/share/doc; then CREDITS.md is what remains.
foreach(pkg fonts-noto-color-emoji fonts-dejavu-core)
  set(_notice /usr/share/doc/${pkg}/copyright)
  if(EXISTS ${_notice})
    set(_copy ${PAWPATH_ASSET_DIR}/LICENSE-${pkg}.txt)
    add_custom_command(OUTPUT ${_copy}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PAWPATH_ASSET_DIR}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_notice} ${_copy}
      DEPENDS ${_notice} VERBATIM)
    list(APPEND PAWPATH_ASSET_FILES ${_copy})
  else()
    message(STATUS "No ${_notice}: the asset folder goes without that licence copy (see CREDITS.md)")
  endif()
endforeach()
add_custom_target(pawpath_assets ALL DEPENDS ${PAWPATH_ASSET_FILES})

# Checks on what the tool wrote: the tests read the real output folder.
file(GLOB _pawpath_asset_test_src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/assets/*.cpp)
if(_pawpath_asset_test_src)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(asset_tests ${_pawpath_asset_test_src})
  target_include_directories(asset_tests PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(asset_tests PRIVATE pawpath_art nlohmann_json::nlohmann_json GTest::gtest GTest::gtest_main)
  target_compile_definitions(asset_tests PRIVATE PAWPATH_TEST_ASSET_DIR="${PAWPATH_ASSET_DIR}")
  add_dependencies(asset_tests pawpath_assets)
  pawpath_discover_tests(asset_tests SECONDS 10)
endif()
