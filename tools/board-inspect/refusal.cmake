# Runs board-inspect with ARGS (words separated by spaces) and passes when it exits non-zero
# with a message on stderr matching MESSAGE and nothing on stdout.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${TOOL} ${args} RESULT_VARIABLE result OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "board-inspect ${ARGS} was accepted:\n${out}")
endif()
if(NOT err MATCHES "${MESSAGE}")
  message(FATAL_ERROR "board-inspect ${ARGS} gave no clear message:\n${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "board-inspect ${ARGS} printed a board before refusing:\n${out}")
endif()
