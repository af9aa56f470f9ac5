# TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
# The installation layout, used by `cmake --install` and mirrored in the build tree:
#
#   <prefix>/bin/tarvik                 the program
#   <prefix>/lib/tarvik/lib*.so         its shared libraries: tarvikcore and tarvikui (the platform layer),
#                                       tarvikconnection, tarvikbasic (the script engine), tarvikprogram (the
#                                       program's own code), sand, db2gate, norqgate, sybasegate (the program's
#                                       RPATH is $ORIGIN/../lib/tarvik:$ORIGIN, each library's RUNPATH is $ORIGIN
#                                       so they find one another)
#   <prefix>/lib/tarvik/libcurl-*.so.4  the XML library's libcurl on demand (cmake/TarvikCurlOnDemand.cmake)
#   <prefix>/lib/tarvik/libtarviksqlite.so, libtarviksodium.so, libtarvikminizip.so, libtarvikodbc.so
#                                       the client libraries the program loads on demand
#                                       (cmake/TarvikLibraryOnDemand.cmake, Source/CMakeLists.txt)
#   <prefix>/share/tarvik/              preference.xml, syntax/ and the Resources folder the program
#                                       reads at run time
#   <prefix>/share/tarvik/help/         the HTML manual the help commands open, made at build time
#                                       from README.md and docs/manual/ (scripts/make-help)
#   <prefix>/share/applications/        the desktop entry
#
# The program finds share/tarvik from its own path (<folder of the program>/../share/tarvik), so
# the build copies share/ and Source/Resources to <build>/share/tarvik: build/bin/tarvik then runs
# from the build tree exactly as an installed one does, and no absolute path is compiled in.

set(TARVIK_INSTALL_LIBDIR lib/tarvik)
set(TARVIK_INSTALL_DATADIR share/tarvik)

# The manual is made by Debian's python3 with python3-markdown (scripts/install-deps), not by
# whichever python3 comes first on the PATH.
find_program(TARVIK_HELP_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT TARVIK_HELP_PYTHON)
  find_program(TARVIK_HELP_PYTHON NAMES python3 REQUIRED)
endif()

# What share/tarvik holds, copied into the build tree whenever a file of it changes, and the
# manual made from README.md and docs/manual/. The folder is made afresh, so a file removed from
# the sources does not linger in the build.
file(GLOB_RECURSE TARVIK_SHARE_FILES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/share/* ${PROJECT_SOURCE_DIR}/Source/Resources/*)
file(GLOB_RECURSE TARVIK_HELP_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*)
set(TARVIK_BUILD_DATADIR ${CMAKE_BINARY_DIR}/${TARVIK_INSTALL_DATADIR})
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/share/tarvik.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TARVIK_BUILD_DATADIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/share ${TARVIK_BUILD_DATADIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${TARVIK_BUILD_DATADIR}/tarvik.desktop
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/Source/Resources
          ${TARVIK_BUILD_DATADIR}/Resources
  COMMAND ${TARVIK_HELP_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/make-help
          --source ${PROJECT_SOURCE_DIR} --output ${TARVIK_BUILD_DATADIR}/help
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/share/tarvik.stamp
  DEPENDS ${TARVIK_SHARE_FILES} ${TARVIK_HELP_SOURCES} ${PROJECT_SOURCE_DIR}/README.md
          ${PROJECT_SOURCE_DIR}/scripts/make-help
  COMMENT "Copying share/ and Source/Resources to ${TARVIK_BUILD_DATADIR} and making the manual"
  VERBATIM)
add_custom_target(tarvik_share ALL DEPENDS ${CMAKE_BINARY_DIR}/share/tarvik.stamp)
# Everything that links the program's code (the program and the tests) finds the folder in place.
add_dependencies(tarvik_program tarvik_share)

# The program and its shared libraries. The program's search path serves both layouts: installed,
# its libraries are in ../lib/tarvik; in the build tree (where that folder does not exist, which the
# loader finds out once) they lie beside it.
set_target_properties(tarvik PROPERTIES INSTALL_RPATH "$ORIGIN/../${TARVIK_INSTALL_LIBDIR};$ORIGIN")
set(_tarvik_shared_libraries platform_core platform_ui connection_interface basic_engine tarvik_program sand
    db2gate norqgate sybasegate)
set_target_properties(${_tarvik_shared_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS tarvik RUNTIME DESTINATION bin)
install(TARGETS ${_tarvik_shared_libraries} LIBRARY DESTINATION ${TARVIK_INSTALL_LIBDIR})
# The sound output, which platform ui loads from its own folder at the first sound.
install(TARGETS platform_ui_sound LIBRARY DESTINATION ${TARVIK_INSTALL_LIBDIR})
# The XML library's libcurl on demand, found by the program's RPATH.
if(TARGET platform_core_curl)
  install(TARGETS platform_core_curl LIBRARY DESTINATION ${TARVIK_INSTALL_LIBDIR})
endif()
# The client libraries the program loads on demand, found by its RPATH.
foreach(_short sqlite sodium minizip odbc)
  if(TARGET tarvik_${_short}_on_demand)
    install(TARGETS tarvik_${_short}_on_demand LIBRARY DESTINATION ${TARVIK_INSTALL_LIBDIR})
  endif()
endforeach()

# What is installed is built with its installed search path, so the installation copies the files
# as they are. Left to rewrite the path at installation, CMake pads the build tree's path with
# empty entries to make room, and the loader reads an empty entry as the current folder: every
# start then looked for each system library in whatever folder it was started from.
set(_tarvik_installed_targets tarvik ${_tarvik_shared_libraries} platform_ui_sound)
foreach(_target platform_core_curl tarvik_sqlite_on_demand tarvik_sodium_on_demand tarvik_minizip_on_demand
        tarvik_odbc_on_demand)
  if(TARGET ${_target})
    list(APPEND _tarvik_installed_targets ${_target})
  endif()
endforeach()
set_target_properties(${_tarvik_installed_targets} PROPERTIES BUILD_WITH_INSTALL_RPATH ON)

# The installation's data.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/share/ DESTINATION ${TARVIK_INSTALL_DATADIR}
  PATTERN tarvik.desktop EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Source/Resources DESTINATION ${TARVIK_INSTALL_DATADIR})
install(DIRECTORY ${TARVIK_BUILD_DATADIR}/help DESTINATION ${TARVIK_INSTALL_DATADIR})
install(FILES ${PROJECT_SOURCE_DIR}/share/tarvik.desktop DESTINATION share/applications)
