# Each test's time-out is a few times its normal length on a loaded machine,
# so a hang fails within seconds, not at the runner's --timeout.
include(GoogleTest)

# Measured: the sanitizers' build runs the suite about 1.2 times as long as
# the debug build; 3 leaves room for a machine busier than five programs.
# -DPAWPATH_TEST_TIME_SCALE=N sets another factor.
if(NOT DEFINED PAWPATH_TEST_TIME_SCALE)
  if(PAWPATH_SANITIZE)
    set(PAWPATH_TEST_TIME_SCALE 3)
  else()
    set(PAWPATH_TEST_TIME_SCALE 1)
  endif()
endif()

# pawpath_test_seconds(OUT SECONDS): SECONDS of a debug build, on this build.
function(pawpath_test_seconds out seconds)
  math(EXPR _scaled "${seconds} * ${PAWPATH_TEST_TIME_SCALE}")
  set(${out} ${_scaled} PARENT_SCOPE)
endfunction()

# One discovery of a GoogleTest program's cases, those the filter matches,
# each with the time-out `seconds`. A whole-game test's hang watch goes off
# at four fifths of it, so a hang is named before the runner kills it.
function(_pawpath_discover_tier target prefix environment filter seconds)
  pawpath_test_seconds(_timeout ${seconds})
  math(EXPR _hang "${_timeout} * 4 / 5")
  set(_args DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  if(prefix)
    list(APPEND _args TEST_PREFIX "${prefix}")
  endif()
  if(filter)
    list(APPEND _args TEST_FILTER "${filter}")
  endif()
  set(_properties TIMEOUT ${_timeout} ENVIRONMENT_MODIFICATION "PAWPATH_HANG_SECONDS=set:${_hang}")
  if(environment)
    list(APPEND _properties ENVIRONMENT "${environment}")
  endif()
  gtest_discover_tests(${target} ${_args} PROPERTIES ${_properties})
endfunction()

# pawpath_discover_tests(TARGET SECONDS s [PREFIX p] [ENVIRONMENT "NAME=value"]
#                        [SLOW "gtest-filter=seconds" ...])
# The program's cases, each with a time-out of s seconds, except those a SLOW
# filter matches, which take that entry's seconds.
function(pawpath_discover_tests target)
  cmake_parse_arguments(D "" "SECONDS;PREFIX;ENVIRONMENT" "SLOW" ${ARGN})
  set(_slow)
  foreach(_entry ${D_SLOW})
    string(FIND "${_entry}" "=" _at REVERSE)
    string(SUBSTRING "${_entry}" 0 ${_at} _filter)
    math(EXPR _from "${_at} + 1")
    string(SUBSTRING "${_entry}" ${_from} -1 _seconds)
    _pawpath_discover_tier(${target} "${D_PREFIX}" "${D_ENVIRONMENT}" "${_filter}" ${_seconds})
    list(APPEND _slow "${_filter}")
  endforeach()
  set(_rest "")
  if(_slow)
    list(JOIN _slow ":" _joined)
    set(_rest "-${_joined}")
  endif()
  _pawpath_discover_tier(${target} "${D_PREFIX}" "${D_ENVIRONMENT}" "${_rest}" ${D_SECONDS})
endfunction()
