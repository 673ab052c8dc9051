# Fails when a picture the user guide names is not in the folder the
# screenshot tool has just written (a window renamed or no longer drawn), or
# when the guide names no picture at all (the pattern no longer matches).
#   cmake -DGUIDE=user-guide.md -DIMAGES=build/doc/images -P check_guide_images.cmake

cmake_minimum_required(VERSION 3.25)

file(READ ${GUIDE} text)
string(REGEX MATCHALL "!\\[[^]]*\\]\\(images/[^)]+\\)" links "${text}")
if(NOT links)
  message(FATAL_ERROR "${GUIDE} names no picture of the form ![...](images/NAME.png)")
endif()
set(missing)
foreach(link IN LISTS links)
  string(REGEX REPLACE "^.*\\(images/([^)]+)\\)$" "\\1" name "${link}")
  if(NOT EXISTS ${IMAGES}/${name})
    list(APPEND missing ${name})
  endif()
endforeach()
if(missing)
  list(REMOVE_DUPLICATES missing)
  string(REPLACE ";" ", " missing "${missing}")
  message(FATAL_ERROR "${GUIDE} names pictures the screenshot tool did not draw: ${missing} "
                      "(tools/screenshots/screenshots.cpp lists the windows it draws)")
endif()
list(LENGTH links count)
message(STATUS "${count} pictures named by the guide, all drawn")
