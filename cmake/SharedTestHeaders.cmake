# The test executables of one kind read the same large headers (GoogleTest,
# Qt Test, Qt Widgets) in every file, and parsing them is most of the time
# of compiling a test. kestro_shared_test_headers(NAME ...) compiles them
# once, as a precompiled header of a target of their own; each test of the
# kind reuses it with kestro_use_shared_test_headers(TEST NAME). A test whose
# flags do not fit the header is caught by the compiler (-Winvalid-pch, an
# error with KESTRO_WERROR) rather than silently compiled the slow way.
#
#   kestro_shared_test_headers(NAME name LINK targets... HEADERS <h>...)
#   kestro_use_shared_test_headers(test name)

option(KESTRO_SHARED_TEST_HEADERS "Compile the headers every test reads once, as precompiled headers" ON)

function(kestro_shared_test_headers)
  cmake_parse_arguments(arg "" "NAME" "LINK;HEADERS" ${ARGN})
  if(NOT KESTRO_SHARED_TEST_HEADERS)
    return()
  endif()
  set(anchor ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "// Holds no code: its target compiles the headers its tests share.\n")
  add_library(${arg_NAME} OBJECT ${anchor})
  target_link_libraries(${arg_NAME} PRIVATE ${arg_LINK})
  target_precompile_headers(${arg_NAME} PRIVATE ${arg_HEADERS})
endfunction()

function(kestro_use_shared_test_headers test name)
  if(KESTRO_SHARED_TEST_HEADERS)
    target_precompile_headers(${test} REUSE_FROM ${name})
    # g++ 12 forgets that code from a precompiled header is a system
    # header's: at -O2 and above its flow warnings then report the standard
    # library's inlined string copies (false positives, as -Wrestrict's are).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${test} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
    endif()
  endif()
endfunction()
