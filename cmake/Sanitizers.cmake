# The sanitizer and fuzz builds keep line tables only: their reports name functions, files
# and lines, and full debug information of every object would be most of the build's disk.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(VISTREL_LINE_TABLES -gline-tables-only)
else()
  set(VISTREL_LINE_TABLES -g1)
endif()
# The tests' own code needs no more than line tables either (CI's release build).
option(VISTREL_TEST_LINE_TABLES "Compile the tests' own code with line tables only" OFF)
if(VISTREL_SANITIZE)
  # vptr checks need the typeinfo of classes the module keeps hidden, so they stay off.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                      ${VISTREL_LINE_TABLES})
  add_link_options(-fsanitize=address,undefined)
endif()
if(VISTREL_FUZZ)
  # Every library gets coverage instrumentation; only the fuzz targets link the fuzzer driver.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr -fno-omit-frame-pointer
                      ${VISTREL_LINE_TABLES})
  add_link_options(-fsanitize=address,undefined)
endif()
option(VISTREL_TSAN "Build with ThreadSanitizer (clang)" OFF)
if(VISTREL_TSAN)
  if(VISTREL_SANITIZE OR VISTREL_FUZZ)
    message(FATAL_ERROR "VISTREL_TSAN does not combine with VISTREL_SANITIZE or VISTREL_FUZZ")
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VISTREL_TSAN needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer ${VISTREL_LINE_TABLES})
  add_link_options(-fsanitize=thread)
  # The tests run with the suppressions of reports that lie wholly inside Qt (tests/tsan.supp);
  # a report stops the test.
  set(VISTREL_SANITIZER_TEST_ENV
      "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp halt_on_error=1 second_deadlock_stack=1 history_size=4")
endif()
