# The project file type reaches the desktop: the shared-mime-info package,
# compiled by update-mime-database as the system compiles it, maps "*.ks6d"
# to the type, and the menu entry opens that type with the file named (%f).
#   cmake -DMIME_XML=kestro-mime.xml -DDESKTOP=kestro.desktop -DUPDATE_MIME=update-mime-database
#         -DWORK=folder -P check_file_type.cmake

cmake_minimum_required(VERSION 3.25)

set(type application/x-kestro-project)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/mime/packages)
file(COPY_FILE ${MIME_XML} ${WORK}/mime/packages/kestro.xml)
execute_process(COMMAND ${UPDATE_MIME} ${WORK}/mime RESULT_VARIABLE result ERROR_VARIABLE problem)
if(NOT result EQUAL 0 OR problem MATCHES "[Ee]rror|[Ww]arning")
  message(FATAL_ERROR "update-mime-database refused ${MIME_XML}: ${problem}")
endif()
file(STRINGS ${WORK}/mime/globs2 globs)
if(NOT "50:${type}:*.ks6d" IN_LIST globs)
  message(FATAL_ERROR "*.ks6d is not mapped to ${type}: ${globs}")
endif()
if(NOT EXISTS ${WORK}/mime/application/x-kestro-project.xml)
  message(FATAL_ERROR "update-mime-database wrote no description of ${type}")
endif()

file(STRINGS ${DESKTOP} entry)
foreach(line "MimeType=${type};" "Exec=KESTRO6 %f" "Icon=kestro")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "${DESKTOP} has no line \"${line}\"")
  endif()
endforeach()
message(STATUS "*.ks6d is ${type}, opened by KESTRO6")
