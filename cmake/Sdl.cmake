# The SDL2 backend, the game program and the generated assets.
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)

# The backend: the only code that includes SDL headers. Pictures are read and
# written by the engine's own PNG codec, so SDL_image is not needed; sound is
# SDL's own audio and a small mixer of ours (SdlAudioMixer.h says why). The art
# helpers in src/platform/sdl/art/ belong to the asset tool (Assets.cmake).
file(GLOB _pawpath_sdl_src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/sdl/*.cpp)
add_library(pawpath_sdl STATIC ${_pawpath_sdl_src})
target_include_directories(pawpath_sdl PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pawpath_sdl PUBLIC
  pawpath_engine SDL2::SDL2 SDL2_ttf::SDL2_ttf)

# Generated art, sounds and font, written into ${CMAKE_BINARY_DIR}/assets.
include(${PROJECT_SOURCE_DIR}/cmake/Assets.cmake)

# The program.
file(GLOB _pawpath_app_src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/app/*.cpp)
add_executable(pawpath ${_pawpath_app_src})
target_link_libraries(pawpath PRIVATE pawpath_game pawpath_sdl pawpath_authoring)
target_compile_definitions(pawpath PRIVATE
  PAWPATH_VERSION="${PROJECT_VERSION}"
  PAWPATH_BUILD_ASSET_DIR="${PAWPATH_ASSET_DIR}"
  PAWPATH_BUILD_PROGRAM_DIR="${CMAKE_BINARY_DIR}")
set_target_properties(pawpath PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(pawpath pawpath_assets)

# Tests of the backend pieces that need a renderer (offscreen, no display).
find_package(GTest REQUIRED)
include(GoogleTest)
# The backend's own tests (the only tests that see SDL) and the program's.
file(GLOB _pawpath_sdl_test_src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/platform/sdl/*.cpp ${PROJECT_SOURCE_DIR}/tests/app/*.cpp)
if(_pawpath_sdl_test_src)
  # The command line is the program's own code; its parser is tested here too.
  add_executable(sdl_tests ${_pawpath_sdl_test_src} ${PROJECT_SOURCE_DIR}/src/app/CommandLine.cpp)
  target_include_directories(sdl_tests PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(sdl_tests PRIVATE pawpath_game pawpath_sdl pawpath_headless GTest::gtest GTest::gtest_main Threads::Threads)
  set_target_properties(sdl_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(sdl_tests PRIVATE PAWPATH_TEST_ASSET_DIR="${PAWPATH_ASSET_DIR}")
  add_dependencies(sdl_tests pawpath_assets)
  pawpath_discover_tests(sdl_tests PREFIX "sdl." SECONDS 10 ENVIRONMENT "SDL_AUDIODRIVER=dummy"
    SLOW "ScreenLayout.*=60" "SliceSeam.*=30" "PartialRedraw.*=60")
endif()

# The real program, end to end. Each script gets the program, a scratch folder
# of its own and the asset folder. Each name comes with its time-out, a few
# times its length (player_road takes some 45 s, flow_window 16, the rest 6 or less).
# One line each, so that branches adding tests do not meet on one line.
set(_pawpath_app_tests
  headless_screenshot=30
  command_line=30
  window_input=60
  window_idle=90
  window_turn=60
  window_turn_back=60
  disk_audio=40
  sound_off=40
  music_loop=40
  bad_input=60
  hostile_files=90
  flow_window=90
  tools=30
  player_road=180
  autoplay_run=30
  log_layout=30
)
foreach(entry ${_pawpath_app_tests})
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 t)
  list(GET entry 1 seconds)
  add_test(NAME app.${t}
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/app/${t}.sh $<TARGET_FILE:pawpath> ${CMAKE_BINARY_DIR}/tests/app/${t}
      ${PAWPATH_ASSET_DIR})
  pawpath_test_seconds(_timeout ${seconds})
  set_tests_properties(app.${t} PROPERTIES TIMEOUT ${_timeout})
endforeach()
# Memcheck and the sanitizers cannot share a process.
if(NOT PAWPATH_SANITIZE)
  add_test(NAME app.memcheck
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/app/memcheck.sh $<TARGET_FILE:pawpath> ${CMAKE_BINARY_DIR}/tests/app/memcheck)
  # About 13 s under valgrind.
  set_tests_properties(app.memcheck PROPERTIES TIMEOUT 90)
endif()
# The tests that start their own X server; keep them apart so a slow machine is
# not asked to run two at once.
set_tests_properties(
  app.window_input
  app.window_idle
  app.window_turn
  app.window_turn_back
  app.disk_audio
  app.sound_off
  app.music_loop
  app.flow_window
  app.player_road
  PROPERTIES RESOURCE_LOCK xvfb)

# The software frame benchmark lives out of bench/'s glob because it needs the
# backend, which bench/CMakeLists.txt does not link.
if(PAWPATH_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  add_executable(sdl_frame_bench ${PROJECT_SOURCE_DIR}/bench/platform/sdl/sdl_frame_bench.cpp)
  target_include_directories(sdl_frame_bench PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(sdl_frame_bench PRIVATE pawpath_game pawpath_sdl pawpath_headless benchmark::benchmark)
  target_compile_definitions(sdl_frame_bench PRIVATE PAWPATH_BENCH_ASSET_DIR="${PAWPATH_ASSET_DIR}")
  add_dependencies(sdl_frame_bench pawpath_assets)
  set_target_properties(sdl_frame_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

  add_executable(screens_bench ${PROJECT_SOURCE_DIR}/bench/platform/sdl/screens_bench.cpp)
  target_include_directories(screens_bench PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(screens_bench PRIVATE pawpath_game pawpath_sdl pawpath_headless benchmark::benchmark)
  target_compile_definitions(screens_bench PRIVATE PAWPATH_BENCH_ASSET_DIR="${PAWPATH_ASSET_DIR}")
  add_dependencies(screens_bench pawpath_assets)
  set_target_properties(screens_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

  # Active play in a window and a bare SDL start, for window_figures.sh.
  add_executable(window_play ${PROJECT_SOURCE_DIR}/bench/platform/sdl/window_play.cpp)
  target_link_libraries(window_play PRIVATE pawpath_game pawpath_sdl)
  add_dependencies(window_play pawpath_assets)
  add_executable(bare_sdl ${PROJECT_SOURCE_DIR}/bench/platform/sdl/bare_sdl.cpp)
  target_link_libraries(bare_sdl PRIVATE SDL2::SDL2)
  set_target_properties(window_play bare_sdl PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
