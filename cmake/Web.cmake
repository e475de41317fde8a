# The browser build: the same engine, game and SDL backend compiled to
# WebAssembly with emscripten, plus the browser's own room (src/platform/web),
# linked into game.js + game.wasm + game.data. scripts/web.sh configures it
# with the prefix of the libraries built by scripts/web-libs.sh and the asset
# folder the native build's generator wrote.
set(PAWPATH_WEB_PREFIX "" CACHE PATH "Prefix holding SDL2, SDL2_ttf, freetype, libpng and zlib for WebAssembly")
set(PAWPATH_WEB_ASSETS "" CACHE PATH "Generated art, sounds and fonts to pack into the page's data file")
if(NOT EXISTS ${PAWPATH_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "PAWPATH_WEB_PREFIX (${PAWPATH_WEB_PREFIX}) has no libSDL2.a: run scripts/web-libs.sh")
endif()
if(NOT EXISTS ${PAWPATH_WEB_ASSETS}/tiles.png OR NOT EXISTS ${PAWPATH_WEB_ASSETS}/DejaVuSans.ttf)
  message(FATAL_ERROR "PAWPATH_WEB_ASSETS (${PAWPATH_WEB_ASSETS}) holds no generated assets: build the native pawpath_assets first")
endif()

# The C++ library here is libc++ 13: coroutines only as the experimental
# header (platform/routine/Coroutine.h gives them their standard names).
# Routines hand over to each other by tail call (an awaiter that returns the
# next handle), a WebAssembly feature every current browser has.
add_compile_options(-Wno-deprecated-experimental-coroutine -fexceptions -mtail-call)
add_link_options(-mtail-call)

# Header-only JSON from Debian, without the rest of /usr/include (glibc's
# headers must not stand in for the WebAssembly C library's).
set(_web_sys ${CMAKE_BINARY_DIR}/system-include)
file(MAKE_DIRECTORY ${_web_sys})
file(CREATE_LINK /usr/include/nlohmann ${_web_sys}/nlohmann SYMBOLIC)
# SDL2's own folder before emcc's bundled SDL 1 headers.
include_directories(${PAWPATH_WEB_PREFIX}/include/SDL2 ${PAWPATH_WEB_PREFIX}/include)
include_directories(SYSTEM ${_web_sys})

# The same sources as the native build, with one include root: the native
# build's include views check the layers, this build only compiles them.
include_directories(${PROJECT_SOURCE_DIR}/src)
pawpath_folder_library(pawpath_engine src/platform)
file(GLOB _web_engine_rooms CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/platform/routine/*.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/math/*.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/render/*.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/ui/*.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/system/*.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/system/ads/*.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/localads/*.cpp)
target_sources(pawpath_engine PRIVATE ${_web_engine_rooms})

set(_web_game_src)
foreach(folder persistence services board effects rules flow keyboard scene)
  file(GLOB_RECURSE _folder_src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(APPEND _web_game_src ${_folder_src})
endforeach()
add_library(pawpath_game STATIC ${_web_game_src})
target_link_libraries(pawpath_game PUBLIC pawpath_engine)

# The SDL backend and the browser's room beside it.
file(GLOB _web_backend_src CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/platform/sdl/*.cpp ${PROJECT_SOURCE_DIR}/src/platform/web/*.cpp)
add_library(pawpath_sdl STATIC ${_web_backend_src})
target_link_libraries(pawpath_sdl PUBLIC pawpath_engine)

file(GLOB _web_authoring_src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/authoring/*.cpp)
add_library(pawpath_authoring STATIC ${_web_authoring_src})
target_include_directories(pawpath_authoring PUBLIC ${PROJECT_SOURCE_DIR}/tools/authoring/include)
target_link_libraries(pawpath_authoring PUBLIC pawpath_engine)

file(GLOB _web_app_src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/app/*.cpp)
add_executable(pawpath ${_web_app_src})
set_target_properties(pawpath PROPERTIES OUTPUT_NAME game SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/module)
target_compile_definitions(pawpath PRIVATE PAWPATH_VERSION="${PROJECT_VERSION}" PAWPATH_BUILD_ASSET_DIR="/assets")
# Every library by its full path: emcc turns -lSDL2 and -lSDL2_ttf into its
# download-only ports. Sound is SDL's own audio (its browser backend is in
# libSDL2.a) and the game's small mixer.
target_link_libraries(pawpath PRIVATE pawpath_game pawpath_sdl pawpath_authoring
  ${PAWPATH_WEB_PREFIX}/lib/libSDL2_ttf.a
  ${PAWPATH_WEB_PREFIX}/lib/libfreetype.a ${PAWPATH_WEB_PREFIX}/lib/libSDL2.a
  ${PAWPATH_WEB_PREFIX}/lib/libpng16.a ${PAWPATH_WEB_PREFIX}/lib/libz.a)
# SDL's browser audio needs these from emscripten's JS library, and the shell
# would eat the dollar signs of a command-line list: they go through a file.
set(_web_library_funcs ${CMAKE_BINARY_DIR}/library-funcs.json)
file(WRITE ${_web_library_funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
file(GLOB _web_js CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/module/*.js)
target_link_options(pawpath PRIVATE
  -fexceptions -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sDYNAMIC_EXECUTION=0 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_web_library_funcs}
  "-sEXPORTED_RUNTIME_METHODS=[\"FS\"]"
  --pre-js ${PROJECT_SOURCE_DIR}/web/module/storage.pre.js
  --preload-file ${PAWPATH_WEB_ASSETS}@/assets
  --exclude-file ${PAWPATH_WEB_ASSETS}/icon-*)
file(GLOB _web_asset_files CONFIGURE_DEPENDS ${PAWPATH_WEB_ASSETS}/*)
set_property(TARGET pawpath APPEND PROPERTY LINK_DEPENDS ${_web_js} ${_web_asset_files})
