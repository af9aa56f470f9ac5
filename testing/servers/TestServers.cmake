# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# CTest fixtures of the test servers: testing.<server>.start (FIXTURES_SETUP <server>_server) and
# testing.<server>.stop (FIXTURES_CLEANUP) for postgresql, mariadb, firebird, ftp (the kit's own
# FTP server) and vsftpd. A test that
# needs a server requires its fixture; ctest then starts the server once for the whole run. A
# server that cannot start fails its start test, and every test that needs it fails with it:
# nothing is skipped. Each ctest run keeps the env files of its servers in a folder of its own
# below TARVIK_TEST_SERVERS_ROOT (named after the ctest process, see servers_dir in
# common.sh), so two runs at once, of one build folder or of two, never share or stop a server.
include_guard(GLOBAL)
include(GoogleTest)

set(TARVIK_TEST_SERVERS_DIR ${CMAKE_BINARY_DIR}/test-servers CACHE INTERNAL "Env folders of the test runs' servers")
set(TARVIK_TEST_SERVERS_SCRIPTS ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "Start and stop scripts of the test servers")

foreach(server postgresql mariadb firebird ftp vsftpd)
  add_test(NAME testing.${server}.start
           COMMAND ${TARVIK_TEST_SERVERS_SCRIPTS}/start-${server})
  set_tests_properties(testing.${server}.start PROPERTIES FIXTURES_SETUP ${server}_server TIMEOUT 300
                       ENVIRONMENT "TARVIK_TEST_SERVERS_ROOT=${TARVIK_TEST_SERVERS_DIR}")
  add_test(NAME testing.${server}.stop
           COMMAND ${TARVIK_TEST_SERVERS_SCRIPTS}/stop-${server})
  set_tests_properties(testing.${server}.stop PROPERTIES FIXTURES_CLEANUP ${server}_server TIMEOUT 120
                       ENVIRONMENT "TARVIK_TEST_SERVERS_ROOT=${TARVIK_TEST_SERVERS_DIR}")
endforeach()

# tarvik_server_fixture(<out> <postgresql|mariadb|firebird...>)
# The one fixture name a test that needs these servers requires (tarvik_add_test SERVERS uses it).
# The discovered tests take one fixture name only (a list would reach them with its ';' escaped
# into the name), so several servers meet in one fixture of their own that requires them all,
# from before the first test to after the last.
function(tarvik_server_fixture out)
  set(fixtures)
  foreach(server ${ARGN})
    list(APPEND fixtures ${server}_server)
  endforeach()
  list(LENGTH fixtures count)
  if(count GREATER 1)
    string(JOIN "+" combined ${ARGN})
    get_property(known GLOBAL PROPERTY TARVIK_COMBINED_SERVER_FIXTURES)
    if(NOT combined IN_LIST known)
      set_property(GLOBAL APPEND PROPERTY TARVIK_COMBINED_SERVER_FIXTURES ${combined})
      add_test(NAME testing.${combined}.ready COMMAND ${CMAKE_COMMAND} -E true)
      add_test(NAME testing.${combined}.done COMMAND ${CMAKE_COMMAND} -E true)
      set_tests_properties(testing.${combined}.ready PROPERTIES FIXTURES_SETUP ${combined}_servers
                           FIXTURES_REQUIRED "${fixtures}")
      set_tests_properties(testing.${combined}.done PROPERTIES FIXTURES_CLEANUP ${combined}_servers
                           FIXTURES_REQUIRED "${fixtures}")
    endif()
    set(fixtures ${combined}_servers)
  endif()
  set(${out} ${fixtures} PARENT_SCOPE)
endfunction()

# tarvik_add_server_script_test(<name> SERVERS <servers...> COMMAND <command...>)
# A test that is a script run with TARVIK_TEST_SERVERS set to its run's env folder (the smoke
# tests of the servers).
function(tarvik_add_server_script_test name)
  cmake_parse_arguments(T "" "" "SERVERS;COMMAND" ${ARGN})
  set(fixtures)
  foreach(server ${T_SERVERS})
    list(APPEND fixtures ${server}_server)
  endforeach()
  add_test(NAME ${name} COMMAND ${TARVIK_TEST_SERVERS_SCRIPTS}/in-test-run ${T_COMMAND})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "TARVIK_TEST_SERVERS_ROOT=${TARVIK_TEST_SERVERS_DIR}"
    FIXTURES_REQUIRED "${fixtures}"
    TIMEOUT 120)
endfunction()
