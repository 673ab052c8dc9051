# Writes a help2man include file holding the --help of each subcommand of a
# program, one section per subcommand ("KESTRO RUN", ...), so that the manual
# page shows every option, not only the top level's.
#   cmake -DPROGRAM=path -DNAME=kestro -DCOMMANDS=run,check -DOUTPUT=file -P man_commands.cmake

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" commands "${COMMANDS}")
string(TOUPPER "${NAME}" upper_name)
set(text "")
foreach(command IN LISTS commands)
  execute_process(COMMAND ${PROGRAM} ${command} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${command} --help failed (${result})")
  endif()
  # roff: a backslash is written \e, and a line may not begin with a control character.
  string(REPLACE "\\" "\\e" help "${help}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
  string(TOUPPER "${command}" upper_command)
  string(APPEND text "[${upper_name} ${upper_command}]\n.nf\n${help}.fi\n\n")
endforeach()
file(WRITE ${OUTPUT} "${text}")
