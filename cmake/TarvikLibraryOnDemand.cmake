# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# tarvik_library_on_demand(<target> <real library file> <library name> LOAD <name or path>
#                          [ONLY <regular expression>] [SOURCES <sources>...] [SKIP <functions>...])
#   Builds <target>, the shared library <library name> (x86-64 only): every function the real
#   library exports (those whose names match ONLY, where given), each of which loads the real one at the first call of any of them (dlopen of
#   the LOAD name) and goes on into it (platform/core/LibraryOnDemand.cpp). A program linked against
#   <target> in place of the real library does not load that library and what it needs until it
#   first calls it. The functions keep the real library's symbol version where it has one. SOURCES
#   are the stand-in's own, defining the SKIP functions itself. Sets <target>_ON_DEMAND (ON when
#   built) in the caller's scope; the target's TARVIK_REAL_FILE is the real library's file,
#   TARVIK_LOAD_NAME the LOAD name.
function(tarvik_library_on_demand target real library_name)
  cmake_parse_arguments(D "" "LOAD;ONLY" "SOURCES;SKIP" ${ARGN})
  set(${target}_ON_DEMAND OFF PARENT_SCOPE)
  if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    return()
  endif()
  execute_process(COMMAND objdump -T ${real} OUTPUT_VARIABLE _symbols)
  string(REGEX MATCHALL "[^\n]* DF \\.text[^\n]*" _lines "${_symbols}")
  set(_entries "")
  set(_names "")
  set(_version "")
  set(_index 0)
  foreach(_line ${_lines})
    if(NOT _line MATCHES " ([A-Za-z0-9_.]+) +([A-Za-z_][A-Za-z0-9_]*)$")
      continue()
    endif()
    set(_name ${CMAKE_MATCH_2})
    set(_name_version ${CMAKE_MATCH_1})
    if(D_ONLY AND NOT _name MATCHES "${D_ONLY}")
      continue()
    endif()
    if(_index EQUAL 0 AND _names STREQUAL "")
      set(_version ${_name_version})
    elseif(NOT _version STREQUAL _name_version)
      message(STATUS "${library_name} on demand: ${real} has more than one symbol version; not built")
      return()
    endif()
    string(APPEND _names "${_name}; ")
    if(_name IN_LIST D_SKIP)
      continue()
    endif()
    string(APPEND _entries "TARVIK_ON_DEMAND_ENTRY(${_index}, ${_name})\n")
    math(EXPR _index "${_index} + 1")
  endforeach()
  if(_index EQUAL 0)
    return()
  endif()
  # "Base" is the name objdump gives the symbols of a library without versions.
  if(_version STREQUAL "Base")
    set(_version "")
  endif()
  set(_generated ${CMAKE_BINARY_DIR}/generated/on_demand/${target})
  file(MAKE_DIRECTORY ${_generated})
  file(CONFIGURE OUTPUT ${_generated}/OnDemandEntries.inc CONTENT "${_entries}")
  file(CONFIGURE OUTPUT ${_generated}/OnDemand.map CONTENT "${_version} { global: ${_names}local: *; };\n")

  add_library(${target} SHARED ${PROJECT_SOURCE_DIR}/platform/core/LibraryOnDemand.cpp ${D_SOURCES})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${library_name} SUFFIX "" NO_SONAME ON
                        LINK_DEPENDS ${_generated}/OnDemand.map)
  target_include_directories(${target} PRIVATE ${_generated} ${PROJECT_SOURCE_DIR}/platform/core)
  target_compile_definitions(${target} PRIVATE TARVIK_ON_DEMAND_LOAD="${D_LOAD}"
                             TARVIK_ON_DEMAND_VERSION="${_version}")
  target_link_options(${target} PRIVATE -Wl,-soname,${library_name}
                      -Wl,--version-script=${_generated}/OnDemand.map)
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  tarvik_target_defaults(${target})
  set_target_properties(${target} PROPERTIES TARVIK_REAL_FILE ${real} TARVIK_LOAD_NAME ${D_LOAD})
  set(${target}_ON_DEMAND ON PARENT_SCOPE)
  message(STATUS "${library_name} on demand: ${_index} entry points over ${real}")
endfunction()
