# wyldra_sources(VAR FOLDER...): every source file below the folders, but for programs' main.cpp.
function(wyldra_sources var)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# wyldra_layer(NAME FOLDER...): the static library wyldra_NAME, made of those folders.
function(wyldra_layer name)
  wyldra_sources(sources ${ARGN})
  add_library(wyldra_${name} STATIC ${sources})
  target_include_directories(wyldra_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# wyldra_precompile(TARGET [HEADER...]): precompiles the library headers that nearly every file includes.
function(wyldra_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <atomic> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <stdexcept> <string> <unordered_map> <vector>
    <glm/geometric.hpp> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp> ${ARGN})
endfunction()

# wyldra_tests(NAME FOLDERS ... LINK ...): the GoogleTest program NAME-tests, a CTest test per case.
function(wyldra_tests name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
  wyldra_sources(sources ${ARG_FOLDERS})
  add_executable(${name}-tests ${sources})
  target_include_directories(${name}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}-tests PRIVATE ${ARG_LINK} GTest::gmock GTest::gtest_main)
  target_compile_options(${name}-tests PRIVATE -O0)
  wyldra_precompile(${name}-tests <gmock/gmock.h> <gtest/gtest.h>)
  if(WYLDRA_SANITIZE MATCHES "thread")
    set(suppressions ${PROJECT_SOURCE_DIR}/tests/thread-sanitizer.supp)
    set(environment PROPERTIES ENVIRONMENT TSAN_OPTIONS=suppressions=${suppressions})
  endif()
  gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 ${environment})
endfunction()
