# qw_subsystem(NAME [DEPENDS libs...]): a static library of every .cc in the
# calling folder (an interface library while the folder has none). The
# editor's subsystems call one another in both directions (the text model
# writes messages, the display reads the text model), so the libraries are
# static and may form cycles, which CMake resolves by repeating them on the
# link line.
function(qw_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
  if(sources)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 4)
    if(ARG_DEPENDS)
      target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    endif()
  else()
    add_library(${name} INTERFACE)
    if(ARG_DEPENDS)
      target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    endif()
  endif()
endfunction()

# qw_test(NAME [LIBS libs...]): one GoogleTest program of every .cc in the
# calling folder, registered with CTest test by test.
function(qw_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  # Parameterised cases are named by their name generators (or index), not
  # by a dump of their parameter's bytes.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QW_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# qw_tmux_test(NAME SCRIPT PROGRAMS...): a test script that drives the named
# programs in a real terminal through tmux, given their paths; registered
# only where every one of them is built. Exit code 77 (no tmux) skips it.
function(qw_tmux_test name script)
  set(paths)
  foreach(program ${ARGN})
    if(NOT TARGET ${program})
      return()
    endif()
    list(APPEND paths $<TARGET_FILE:${program}>)
  endforeach()
  add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${paths})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endfunction()
