# Checks of what a library really depends on at run time.
#
# A static library has no dynamic section of its own, so the check links a
# small probe executable with every object file of the library (whole
# archive: nothing is left out because the probe does not call it) and reads
# the shared libraries the probe needs (readelf -d, NEEDED entries). A
# library whose code uses Qt Gui shows libQt6Gui there; one that merely
# includes a Gui header without linking it fails to link the probe at all.
#
#   kestro_add_link_check(NAME <test> LIBRARY <target>
#                         [FORBID <lib>...] [REQUIRE <lib>...])
#
# FORBID and REQUIRE name shared libraries by the start of their file name
# (libQt6Gui, libQt6Widgets, libQt6Core). The probe is built with the
# project; the test (CTest) fails when a forbidden library is needed or a
# required one is not.

find_program(KESTRO_READELF NAMES readelf REQUIRED)
set(KESTRO_LINK_CHECK_DIR ${CMAKE_CURRENT_LIST_DIR})

function(kestro_add_link_check)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;LIBRARY" "FORBID;REQUIRE")
  set(probe ${arg_NAME}_probe)
  add_executable(${probe} ${KESTRO_LINK_CHECK_DIR}/link_probe.cpp)
  target_link_libraries(${probe} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${arg_LIBRARY}>")
  string(REPLACE ";" "," forbid "${arg_FORBID}")
  string(REPLACE ";" "," require "${arg_REQUIRE}")
  add_test(NAME ${arg_NAME}
    COMMAND ${CMAKE_COMMAND} -DREADELF=${KESTRO_READELF} -DFILE=$<TARGET_FILE:${probe}>
            -DFORBID=${forbid} -DREQUIRE=${require} -P ${KESTRO_LINK_CHECK_DIR}/check_needed.cmake)
endfunction()
