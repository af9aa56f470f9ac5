# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Compiler settings shared by every target: warnings, ccache and mold when present.

find_program(TARVIK_CCACHE ccache)
if(TARVIK_CCACHE)
  # Precompiled headers need these sloppiness settings, or ccache never hits.
  set(_launcher env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${TARVIK_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

find_program(TARVIK_MOLD mold)
if(TARVIK_MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1)
  add_link_options(-fuse-ld=mold)
endif()

# Warnings for our own code; third-party headers come in as system includes.
add_library(tarvik_warnings INTERFACE)
target_compile_options(tarvik_warnings INTERFACE
  -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

# tarvik_add_library(name kind SOURCES ...) keeps every library on the same settings.
function(tarvik_target_defaults target)
  target_link_libraries(${target} PRIVATE tarvik_warnings)
endfunction()
