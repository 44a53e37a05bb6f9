# cmake -DSRC=<src folder> -P check_layers.cmake
# Fails when a folder under SRC includes a header of a higher layer, or when
# two folders of one layer include each other. Layers, lowest first; folders
# on one line share a layer. A folder not listed fails too, so that a new
# one is given its place here.
cmake_minimum_required(VERSION 3.20)

set(layers
  "platform"
  "state"
  "ui"
  "progression inventory catalogue merchants combat"
  "dungeon"
  "flow")

if(NOT SRC OR NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "usage: cmake -DSRC=<src folder> -P check_layers.cmake")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)

set(rank 0)
foreach(line IN LISTS layers)
  string(REPLACE " " ";" folders "${line}")
  foreach(folder IN LISTS folders)
    set(rank_of_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

set(faults "")
set(edges "")
file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.hpp" "${SRC}/*.cpp")
foreach(file IN LISTS files)
  # Files directly in SRC (main) stand above every layer.
  if(NOT file MATCHES "^([^/]+)/")
    continue()
  endif()
  set(from "${CMAKE_MATCH_1}")
  if(NOT DEFINED rank_of_${from})
    list(APPEND faults "${file}: folder '${from}' has no layer in tools/check_layers.cmake")
    continue()
  endif()
  file(STRINGS "${SRC}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(inc IN LISTS includes)
    string(REGEX MATCH "\"([^\"/]+)/" _ "${inc}")
    set(to "${CMAKE_MATCH_1}")
    if(to STREQUAL from)
      continue()
    endif()
    if(NOT DEFINED rank_of_${to})
      list(APPEND faults "${file}: includes '${to}/', which has no layer")
    elseif(rank_of_${to} GREATER rank_of_${from})
      list(APPEND faults "${file}: ${from} includes the higher ${to}/ (${inc})")
    else()
      list(APPEND edges "${from}>${to}")
    endif()
  endforeach()
endforeach()

list(REMOVE_DUPLICATES edges)
foreach(edge IN LISTS edges)
  string(REPLACE ">" ";" pair "${edge}")
  list(GET pair 0 a)
  list(GET pair 1 b)
  if("${b}>${a}" IN_LIST edges AND a STRLESS b)
    list(APPEND faults "${a}/ and ${b}/ include each other")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
message(STATUS "Every folder under ${SRC} includes only its own layer or lower ones.")
