# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# tarvik_curl_on_demand(<library file of the XML library>)
#   Where the XML library (Xerces-C) is linked against a libcurl (x86-64 only), builds
#   platform_core_curl: a library of that libcurl's name with every entry point of it, which loads
#   the real libcurl at the first call (platform/core/CurlOnDemand.cpp). The program is linked with
#   an RPATH (not a RUNPATH), so the loader takes this library for the XML library's libcurl too
#   and a start loads neither libcurl nor its TLS and protocol libraries. Sets
#   TARVIK_CURL_ON_DEMAND in the caller's scope.
function(tarvik_curl_on_demand xml_library)
  set(TARVIK_CURL_ON_DEMAND OFF PARENT_SCOPE)
  if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    return()
  endif()
  get_filename_component(_xml ${xml_library} REALPATH)
  execute_process(COMMAND objdump -p ${_xml} OUTPUT_VARIABLE _headers)
  string(REGEX MATCH "NEEDED +(libcurl[^\n ]*\\.so\\.[0-9]+)" _needed "${_headers}")
  if(NOT CMAKE_MATCH_1)
    return()
  endif()
  set(_soname ${CMAKE_MATCH_1})
  # The real libcurl lies beside the XML library (the loader's own search would find this one).
  get_filename_component(_folder ${_xml} DIRECTORY)
  set(_curl ${_folder}/${_soname})
  if(NOT EXISTS ${_curl})
    message(STATUS "libcurl on demand: ${_curl} not found; the XML library loads libcurl at start")
    return()
  endif()
  execute_process(COMMAND objdump -T ${_curl} OUTPUT_VARIABLE _symbols)
  string(REGEX MATCHALL "[^\n]* DF \\.text[^\n]*" _lines "${_symbols}")
  set(_entries "")
  set(_version "")
  set(_index 0)
  foreach(_line ${_lines})
    if(NOT _line MATCHES " ([A-Za-z0-9_.]+) +([A-Za-z_][A-Za-z0-9_]*)$")
      continue()
    endif()
    set(_name ${CMAKE_MATCH_2})
    if(_version STREQUAL "")
      set(_version ${CMAKE_MATCH_1})
    elseif(NOT _version STREQUAL CMAKE_MATCH_1)
      message(STATUS "libcurl on demand: ${_curl} has more than one symbol version; not built")
      return()
    endif()
    # Counted, not forwarded, until the library comes (platform/core/CurlOnDemand.cpp).
    if(_name STREQUAL "curl_global_init" OR _name STREQUAL "curl_global_cleanup")
      continue()
    endif()
    string(APPEND _entries "TARVIK_CURL_ENTRY(${_index}, ${_name})\n")
    math(EXPR _index "${_index} + 1")
  endforeach()
  if(_index EQUAL 0 OR _version STREQUAL "")
    return()
  endif()
  set(_generated ${CMAKE_BINARY_DIR}/generated/curl_on_demand)
  file(MAKE_DIRECTORY ${_generated})
  file(CONFIGURE OUTPUT ${_generated}/CurlOnDemandEntries.inc CONTENT "${_entries}")
  file(CONFIGURE OUTPUT ${_generated}/CurlOnDemand.map
       CONTENT "${_version} { global: curl_*; local: *; };\n")

  add_library(platform_core_curl SHARED ${PROJECT_SOURCE_DIR}/platform/core/CurlOnDemand.cpp)
  set_target_properties(platform_core_curl PROPERTIES PREFIX "" OUTPUT_NAME ${_soname} SUFFIX "" NO_SONAME ON
                        LINK_DEPENDS ${_generated}/CurlOnDemand.map)
  target_include_directories(platform_core_curl PRIVATE ${_generated})
  target_compile_definitions(platform_core_curl PRIVATE TARVIK_CURL_FILE="${_curl}"
                             TARVIK_CURL_VERSION="${_version}")
  target_link_options(platform_core_curl PRIVATE -Wl,-soname,${_soname}
                      -Wl,--version-script=${_generated}/CurlOnDemand.map)
  tarvik_target_defaults(platform_core_curl)
  # The real library's file, for the tests.
  set_target_properties(platform_core_curl PROPERTIES TARVIK_REAL_FILE ${_curl})
  set(TARVIK_CURL_ON_DEMAND ON PARENT_SCOPE)
  message(STATUS "libcurl on demand: ${_soname} with ${_index} entry points over ${_curl}")
endfunction()
