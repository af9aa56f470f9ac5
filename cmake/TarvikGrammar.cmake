# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# The generated scanners and parsers of the language support (Source/Grammars): flex and bison
# run at build time and their output goes to the build tree only, never into git.
#
# tarvik_add_grammar(<target> <name> SCANNER <file.l> PARSER <file.y>)
#   generates <name>Scanner.cpp from the flex file and <name>Parser.cpp / <name>Parser.h from the
#   bison file into <build>/Grammars, adds them to <target>, and puts that folder on the target's
#   include path (the scanner includes "<name>Parser.h"). Each grammar chooses its own symbol
#   prefix (flex `%option prefix`, bison `api.prefix`), so several grammars link into one program.

find_package(FLEX 2.6 REQUIRED)
find_package(BISON 3.6 REQUIRED)

function(tarvik_add_grammar target name)
  cmake_parse_arguments(ARG "" "SCANNER;PARSER" "" ${ARGN})
  if(NOT ARG_SCANNER OR NOT ARG_PARSER)
    message(FATAL_ERROR "tarvik_add_grammar(${name}): SCANNER and PARSER are required")
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/Grammars)
  file(MAKE_DIRECTORY ${out})
  # -Wcounterexamples would explain an unexpected conflict; the expected ones are pinned in the
  # grammar with %expect and %expect-rr, so any change to them fails the build.
  bison_target(${name}Parser ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_PARSER} ${out}/${name}Parser.cpp
    DEFINES_FILE ${out}/${name}Parser.h
    COMPILE_FLAGS "-Werror=conflicts-sr -Werror=conflicts-rr")
  flex_target(${name}Scanner ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SCANNER} ${out}/${name}Scanner.cpp)
  add_flex_bison_dependency(${name}Scanner ${name}Parser)
  set(generated ${BISON_${name}Parser_OUTPUTS} ${FLEX_${name}Scanner_OUTPUTS})
  target_sources(${target} PRIVATE ${generated})
  target_include_directories(${target} PRIVATE ${out})
  # Generated code: compared signed and unsigned sizes and unused helper functions are the
  # generators' own; the platform's precompiled header is not needed there.
  set_source_files_properties(${generated} PROPERTIES
    SKIP_PRECOMPILE_HEADERS ON
    COMPILE_OPTIONS "-Wno-sign-compare;-Wno-unused-function;-Wno-unused-but-set-variable")
endfunction()
