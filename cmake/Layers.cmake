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

# wyldra_tests(NAME FOLDERS ... LINK ...): the GoogleTest program NAME-tests, a CTest test per case.
function(wyldra_tests name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
  wyldra_sources(sources ${ARG_FOLDERS})
  add_executable(${name}-tests ${sources})
  target_include_directories(${name}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}-tests PRIVATE ${ARG_LINK} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
