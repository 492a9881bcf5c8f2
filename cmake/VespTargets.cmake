# The standard headers nearly every file parses. Parsing them is more than half of most files' compile
# time, so each library and test program can compile them once. It pays with clang (the fuzz build: 43%
# less CPU), whose precompiled header loads lazily; gcc maps its whole, far larger one into every
# compile, and the system time that costs ate nearly all the gain, so there it stays off by default.
# VESP_PCH=OFF also shows that every file still names what it uses.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(pch_default ON)
else()
  set(pch_default OFF)
endif()
option(VESP_PCH "Precompile the common standard headers" ${pch_default})
set(VESP_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
    <functional> <map> <memory> <optional> <span> <stdexcept> <string> <string_view> <utility> <vector>)

function(vesp_precompile_common target)
  if(VESP_PCH)
    target_precompile_headers(${target} PRIVATE ${VESP_COMMON_HEADERS} ${ARGN})
    # clang stamps the header's write time into it, and the header is written anew by every configure:
    # without this, the compiler cache would miss on every file of a fresh build folder.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
  endif()
endfunction()

# Every library is the set of sources under its folder; new files join on the next configure.
function(vesp_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.c)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    vesp_precompile_common(${name})
  else()
    # A layer that has only headers so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One GoogleTest executable per test folder; each test case becomes its own CTest test.
function(vesp_test_suite name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VESP_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VESP_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Test code compiles in half the time at -Og and stays easy to debug; the libraries under test keep
  # the build type's optimisation.
  target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og>)
  vesp_precompile_common(${name} <gtest/gtest.h> <gmock/gmock.h>)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
