# The hardening a Debian package is expected to carry: the stack protector,
# position-independent executables and read-only relocations bound at start
# in every build; checked libc calls (_FORTIFY_SOURCE) where the compiler
# optimises, the only place they work (unoptimised, glibc only warns).
# Not for the browser build, whose linker has none of these.
if(EMSCRIPTEN)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong
  "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(-Wl,-z,relro,-z,now)
