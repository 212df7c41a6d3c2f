# The libraries come from one table, cmake/libraries.txt: its rows name each library's
# folder, the libraries it uses and the outside packages it links. tools/check_layers
# reads the same table and fails an #include that the rows do not allow.
set(BASTION_LIBRARY_TABLE "${PROJECT_SOURCE_DIR}/cmake/libraries.txt")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${BASTION_LIBRARY_TABLE}")
set(BASTION_ALL_LIBRARIES "" CACHE INTERNAL "")

# bastion_library(NAME DIR [DEPS ...])
# One static library per folder (DIR from the source tree's root): every .cpp below DIR
# is a source. A folder that has no sources yet becomes an interface library so that
# dependants still link. The folder is kept as the global property BASTION_FOLDER_<NAME>.
function(bastion_library name dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
  if(_sources)
    add_library(${name} STATIC ${_sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
  set_property(GLOBAL PROPERTY BASTION_FOLDER_${name} ${dir})
  set(BASTION_ALL_LIBRARIES ${BASTION_ALL_LIBRARIES} ${name} CACHE INTERNAL "")
endfunction()

# One row of the table (its lines joined): NAME DIR [uses ...] [packages ...] [if OPTION]
# [avoids ...].
# The library is made when DIR starts with PREFIX and its option, if any, is on.
function(_bastion_library_row prefix text)
  separate_arguments(_tokens UNIX_COMMAND "${text}")
  list(POP_FRONT _tokens _name _dir)
  set(_mode "")
  set(_uses "")
  set(_packages "")
  set(_option "")
  foreach(_token IN LISTS _tokens)
    if(_token STREQUAL "uses" OR _token STREQUAL "packages" OR _token STREQUAL "if" OR _token STREQUAL "avoids")
      set(_mode ${_token})
    elseif(_mode STREQUAL "avoids")
      # Headers the layer check keeps out of the library; nothing for the build.
    elseif(_mode STREQUAL "uses")
      list(APPEND _uses ${_token})
    elseif(_mode STREQUAL "packages")
      list(APPEND _packages ${_token})
    elseif(_mode STREQUAL "if" AND NOT _option)
      set(_option ${_token})
    else()
      message(FATAL_ERROR "${BASTION_LIBRARY_TABLE}: the row of ${_name} has \"${_token}\" outside its uses, packages, if and avoids")
    endif()
  endforeach()
  if(NOT _dir MATCHES "^${prefix}")
    return()
  endif()
  if(_option AND NOT ${_option})
    return()
  endif()
  bastion_library(${_name} ${_dir} ${_uses} ${_packages})
endfunction()

# bastion_libraries(PREFIX): makes the table's libraries whose folder starts with PREFIX
# (engine/, src/), in the table's order.
function(bastion_libraries prefix)
  file(STRINGS "${BASTION_LIBRARY_TABLE}" _lines)
  set(_row "")
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "#.*" "" _text "${_line}")
    if(_text MATCHES "^[ \t]*$")
      continue()
    endif()
    if(_text MATCHES "^[ \t]")
      if(_row STREQUAL "")
        message(FATAL_ERROR "${BASTION_LIBRARY_TABLE}: an indented line before the first row: ${_line}")
      endif()
      string(APPEND _row " ${_text}")
    else()
      if(NOT _row STREQUAL "")
        _bastion_library_row("${prefix}" "${_row}")
      endif()
      set(_row "${_text}")
    endif()
  endforeach()
  if(NOT _row STREQUAL "")
    _bastion_library_row("${prefix}" "${_row}")
  endif()
endfunction()

# bastion_test(NAME DIR [LIBS ...]): one GoogleTest program per mirrored test folder,
# linking the library it tests and what that library uses (LIBS), not the whole game.
# Its tests carry the program's name as their label (ctest -L test_battle_map).
function(bastion_test name dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  # The C++ library is named right after GoogleTest: its archive leaves standard-library
  # symbols undefined, and without it the linker would take each from the first of our
  # archives holding an inline copy, pulling in that object and all it needs (every
  # program then carried the whole game).
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock stdc++)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "BASTION_SOURCE_DIR=${PROJECT_SOURCE_DIR}" LABELS ${name})
endfunction()
