# Writes the header that `zentoria --version` prints from: the project's version and, when the sources
# are a git checkout of their own, the commit they were built from ("-modified" when files differ from it).
# Run at every build; the header is rewritten only when its text changes, so an unchanged build stays
# unchanged.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -DVERSION=... -P Version.cmake
set(revision "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --show-toplevel
                  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  # Sources unpacked inside some other repository are not a checkout of the game.
  if(NOT failed)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SOURCE_DIR}" source)
  endif()
  if(NOT failed AND top STREQUAL source)
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                    OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                    OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(revision AND changes)
      string(APPEND revision "-modified")
    endif()
  endif()
endif()

set(text "// Written by cmake/Version.cmake at build time; not kept in the repository.
#pragma once
#define ZENTORIA_VERSION \"${VERSION}\"
// The commit the build was made from; empty outside a git checkout.
#define ZENTORIA_REVISION \"${revision}\"
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
