# The fuzz targets: every fuzz/<Name>Fuzz.cpp is one libFuzzer program, linked
# against the game and the test backend so that game-level targets work too.
# A configuration of its own (scripts/fuzz.sh makes it in build/fuzz): clang,
# with the address and undefined-behaviour sanitizers on every library object.
option(PAWPATH_FUZZ "Build the fuzz targets in fuzz/ (needs clang)" OFF)
if(NOT PAWPATH_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "PAWPATH_FUZZ needs clang (libFuzzer comes with it): configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

set(_fuzz_checks -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
foreach(_lib pawpath_engine pawpath_headless ${PAWPATH_GAME_LIBRARIES})
  target_compile_options(${_lib} PRIVATE ${_fuzz_checks})
  # Coverage for every file but the tweens: clang 14 cannot emit the coverage
  # counters of their coroutines under AddressSanitizer ("cannot represent a
  # difference across sections"), and no fuzz target reaches them anyway.
  get_target_property(_lib_sources ${_lib} SOURCES)
  foreach(_file ${_lib_sources})
    if(NOT _file MATCHES "/src/effects/")
      set_property(SOURCE ${_file} APPEND PROPERTY COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
endforeach()

add_custom_target(fuzz_targets)
file(GLOB _fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*Fuzz.cpp)
foreach(_source ${_fuzz_sources})
  get_filename_component(_target ${_source} NAME_WE)
  add_executable(${_target} ${_source})
  target_compile_options(${_target} PRIVATE -fsanitize=fuzzer ${_fuzz_checks})
  target_link_options(${_target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${_target} PRIVATE pawpath_game pawpath_headless)
  set_target_properties(${_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(fuzz_targets ${_target})
endforeach()
