# Renders the user guide's Markdown (GitHub dialect: tables) into a whole
# HTML page. Quotes stay straight: the guide quotes the program's messages
# exactly.
#   cmake -DCMARK=cmark-gfm -DGUIDE=user-guide.md -DOUTPUT=user-guide.html -P render_guide.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMARK} --extension table --extension autolink ${GUIDE}
  OUTPUT_VARIABLE body RESULT_VARIABLE result ERROR_VARIABLE problem)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${CMARK} could not render ${GUIDE}: ${problem}")
endif()

# Headings get the anchors the guide's own links use (as the Markdown
# viewers make them): lower case, blanks as "-", other punctuation left out.
string(REGEX MATCHALL "<h[23]>[^<]*</h[23]>" headings "${body}")
foreach(heading IN LISTS headings)
  string(REGEX REPLACE "^<h([23])>([^<]*)</h[23]>$" "\\1" level "${heading}")
  string(REGEX REPLACE "^<h[23]>([^<]*)</h[23]>$" "\\1" title "${heading}")
  string(TOLOWER "${title}" anchor)
  string(REGEX REPLACE "[^a-z0-9 -]" "" anchor "${anchor}")
  string(REPLACE " " "-" anchor "${anchor}")
  string(REPLACE "${heading}" "<h${level} id=\"${anchor}\">${title}</h${level}>" body "${body}")
endforeach()

string(CONCAT page
  "<!DOCTYPE html>\n"
  "<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
  "<title>KESTRO 2014 user guide</title>\n"
  "<style>\n"
  "body { font-family: sans-serif; max-width: 60em; margin: 2em auto; padding: 0 1em; line-height: 1.45; }\n"
  "img { max-width: 100%; border: 1px solid #bbb; }\n"
  "table { border-collapse: collapse; } th, td { border: 1px solid #bbb; padding: 0.25em 0.6em; vertical-align: top; }\n"
  "code { background: #f2f2f2; padding: 0 0.2em; } pre { background: #f2f2f2; padding: 0.6em; overflow-x: auto; }\n"
  "</style>\n</head>\n<body>\n"
  "${body}"
  "</body>\n</html>\n")
file(WRITE ${OUTPUT} "${page}")
