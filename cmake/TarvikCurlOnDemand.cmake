# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# tarvik_curl_on_demand(<library file of the XML library>)
#   Where the XML library (Xerces-C) is linked against a libcurl (x86-64 only), builds
#   platform_core_curl: a library on demand (cmake/TarvikLibraryOnDemand.cmake) of that libcurl's
#   name, which loads the real libcurl at the first call (platform/core/CurlOnDemand.cpp). The
#   program is linked with an RPATH (not a RUNPATH), so the loader takes this library for the XML
#   library's libcurl too and a start loads neither libcurl nor its TLS and protocol libraries. Sets
#   TARVIK_CURL_ON_DEMAND in the caller's scope.
include(${CMAKE_CURRENT_LIST_DIR}/TarvikLibraryOnDemand.cmake)
function(tarvik_curl_on_demand xml_library)
  set(TARVIK_CURL_ON_DEMAND OFF PARENT_SCOPE)
  get_filename_component(_xml ${xml_library} REALPATH)
  execute_process(COMMAND objdump -p ${_xml} OUTPUT_VARIABLE _headers)
  string(REGEX MATCH "NEEDED +(libcurl[^\n ]*\\.so\\.[0-9]+)" _needed "${_headers}")
  if(NOT CMAKE_MATCH_1)
    return()
  endif()
  set(_soname ${CMAKE_MATCH_1})
  # The real libcurl lies beside the XML library (the loader's own search would find this one), and
  # is loaded by its path.
  get_filename_component(_folder ${_xml} DIRECTORY)
  set(_curl ${_folder}/${_soname})
  if(NOT EXISTS ${_curl})
    message(STATUS "libcurl on demand: ${_curl} not found; the XML library loads libcurl at start")
    return()
  endif()
  # curl_global_init and curl_global_cleanup count, not forward, until the library comes.
  tarvik_library_on_demand(platform_core_curl ${_curl} ${_soname} LOAD ${_curl}
    SOURCES ${PROJECT_SOURCE_DIR}/platform/core/CurlOnDemand.cpp SKIP curl_global_init curl_global_cleanup)
  if(NOT platform_core_curl_ON_DEMAND)
    return()
  endif()
  set(TARVIK_CURL_ON_DEMAND ON PARENT_SCOPE)
endfunction()
