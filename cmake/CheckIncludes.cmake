# Fails the build when a file below SOURCES includes against the layers. Run with cmake -P.

set(features "startup|catching|collection|battle|play|traps|shop|rewards")

# The folders that each layer may include from.
set(allowed_server "server")
set(allowed_platform "platform")
set(allowed_core "core|platform")
set(allowed_feature "${features}|${allowed_core}")
set(allowed_art "art|platform")
set(allowed_scenes "scenes|art|${allowed_feature}")
set(allowed_desktop "desktop|server|${allowed_scenes}")

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(file IN LISTS files)
  string(REGEX MATCH "^[a-z]+" layer ${file})
  if(layer MATCHES "^(${features})$")
    set(layer feature)
  endif()
  file(STRINGS ${SOURCES}/${file} includes REGEX "^#include")
  list(FILTER includes EXCLUDE REGEX "\"(${allowed_${layer}})/")
  if(layer MATCHES "^(core|feature)$")
    # The game's rules see the standard library and no other.
    list(FILTER includes EXCLUDE REGEX "<[a-z_]+>")
  else()
    list(FILTER includes EXCLUDE REGEX "<")
  endif()
  if(includes)
    message(SEND_ERROR "src/${file} includes against the layers: ${includes}")
  endif()
endforeach()
