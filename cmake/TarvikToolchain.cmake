# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# Compiler settings shared by every target: warnings, ccache and mold when present.

find_program(TARVIK_CCACHE ccache)
if(TARVIK_CCACHE)
  # cmake/ccache-launch sets what precompiled headers need of ccache.
  set(_launcher env TARVIK_CCACHE=${TARVIK_CCACHE} ${CMAKE_CURRENT_LIST_DIR}/ccache-launch)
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

# tarvik_export_include_root(target folder): the target's users include its headers as
# "<folder>/Header.h" and see nothing else of the tree. The build folder holds one include root per
# library with a single link named after the folder, so a library's include path is that folder
# alone, not the whole source tree.
function(tarvik_export_include_root target folder)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# tarvik_target_defaults(target) keeps every target of the project on the same settings; shared
# libraries get TARVIK_SHARED_LINK_OPTIONS (at the end of this file).
function(tarvik_target_defaults target)
  target_link_libraries(${target} PRIVATE tarvik_warnings)
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "SHARED_LIBRARY" OR _type STREQUAL "MODULE_LIBRARY")
    target_link_options(${target} PRIVATE ${TARVIK_SHARED_LINK_OPTIONS})
  endif()
endfunction()

# tarvik_shared_library(target): a library of the program built as a shared object, so that the
# program and every test program load one copy of its code and of its static objects (message
# maps, runtime classes, registries) instead of linking their own. Symbols keep the default
# visibility. No <target>_EXPORTS define: nothing reads it, and the compile commands then stay
# those of the objects the library is made of, whichever way it is linked.
function(tarvik_shared_library target)
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# Sanitizer and fuzzing builds (scripts/test --sanitize, --tsan, --fuzz SECONDS). Each uses a
# build folder of its own; the ordinary build never carries these flags.
option(TARVIK_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TARVIK_TSAN "Build everything with ThreadSanitizer (clang only)" OFF)
option(TARVIK_FUZZ "Build the libFuzzer targets under tests/fuzz (clang only)" OFF)
if(TARVIK_TSAN)
  if(TARVIK_SANITIZE OR TARVIK_FUZZ)
    message(FATAL_ERROR "TARVIK_TSAN cannot be combined with TARVIK_SANITIZE or TARVIK_FUZZ")
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TARVIK_TSAN needs clang (configure with CC=clang CXX=clang++)")
  endif()
  # -O1 as for the other sanitizer builds, -g1 for file and line in the reports' stacks; the
  # suppressions of system libraries are applied at run time (testing/sanitizers/tsan.supp
  # through TSAN_OPTIONS).
  add_compile_options(-O1 -g1 -fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(TARVIK_SANITIZE OR TARVIK_FUZZ)
  # -O1 (after the build type's own level, so it wins) keeps the instrumented build quick to
  # compile and its stacks readable.
  add_compile_options(-O1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TARVIK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TARVIK_FUZZ needs clang (configure with CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# How the project's shared libraries are linked, so that a start has less to load. Calls and
# function pointers inside a library bind to its own functions when it is linked
# (-Bsymbolic-functions), so the loader looks up only what the library takes from others; no
# program or test replaces a function of the project's libraries by one of its own. They also pack
# the relative relocations (DT_RELR, glibc 2.36): a few kilobytes in place of hundreds, read at
# each start (the program library alone had 750 kB of them). mold 1.x writes the packed table
# without the glibc version the loader then asks for, so those libraries are linked by the GNU
# linker; the probe runs a program linked so.
include(CheckCSourceRuns)
set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
check_c_source_runs("static int value; int *pointer = &value; int main(void) { return pointer != &value; }"
  TARVIK_PACKED_RELOCATIONS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
# TARVIK_PACKED_LINK_OPTIONS alone serve the tarvik executable, which holds the program's code
# itself (Source/CMakeLists.txt).
set(TARVIK_PACKED_LINK_OPTIONS "")
if(TARVIK_PACKED_RELOCATIONS AND NOT (TARVIK_SANITIZE OR TARVIK_TSAN OR TARVIK_FUZZ))
  set(TARVIK_PACKED_LINK_OPTIONS -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
endif()
set(TARVIK_SHARED_LINK_OPTIONS -Wl,-Bsymbolic-functions ${TARVIK_PACKED_LINK_OPTIONS})
