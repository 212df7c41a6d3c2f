# bastion_library(NAME DIR [DEPS ...])
# One static library per folder: every .cpp below DIR is a source. A folder that has
# no sources yet becomes an interface library so that dependants still link.
set(BASTION_ALL_LIBRARIES "" CACHE INTERNAL "")

function(bastion_library name dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(_sources)
    add_library(${name} STATIC ${_sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
  set(BASTION_ALL_LIBRARIES ${BASTION_ALL_LIBRARIES} ${name} CACHE INTERNAL "")
endfunction()

# bastion_test(NAME DIR [LIBS ...]): one GoogleTest program per mirrored test folder.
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
  target_link_libraries(${name} PRIVATE test_support ${ARGN} GTest::gtest GTest::gmock stdc++)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "BASTION_SOURCE_DIR=${PROJECT_SOURCE_DIR}" LABELS ${name})
endfunction()
