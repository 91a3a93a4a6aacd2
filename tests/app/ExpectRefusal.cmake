# Runs the game with ARGS (words separated by '|') and passes when it exits non-zero with
# its last line on stderr matching MESSAGE, within TIMEOUT seconds (default 60).
#   cmake -DELEVENS=path -DARGS="--at|nan" -DMESSAGE="--at needs" [-DENV="A=1|B=2"] -P ExpectRefusal.cmake
string(REPLACE "|" ";" args "${ARGS}")
if(NOT TIMEOUT)
  set(TIMEOUT 60)
endif()
set(env_command)
if(ENV)
  string(REPLACE "|" ";" env "${ENV}")
  set(env_command ${CMAKE_COMMAND} -E env ${env})
endif()
execute_process(COMMAND ${env_command} ${ELEVENS} ${args}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${TIMEOUT})
if(rc STREQUAL "0")
  message(FATAL_ERROR "exited 0 (stderr: ${err})")
endif()
if(NOT rc MATCHES "^[0-9]+$")
  message(FATAL_ERROR "did not end by itself: ${rc}")
endif()
# The error is the last line, before the usage text that may follow it after a blank line
# (a windowed run logs its start first).
# A sanitizer's report at exit (the GL driver's own leaks) comes after the game's last word.
string(FIND "${err}" "\n=================================================================" report_at)
if(NOT report_at EQUAL -1)
  string(SUBSTRING "${err}" 0 ${report_at} err)
endif()
string(FIND "${err}" "\n\nUsage: " usage_at)
if(NOT usage_at EQUAL -1)
  string(SUBSTRING "${err}" 0 ${usage_at} err)
endif()
string(STRIP "${err}" err)
string(FIND "${err}" "\n" line_start REVERSE)
math(EXPR line_start "${line_start} + 1")
string(SUBSTRING "${err}" ${line_start} -1 last)
if(NOT last MATCHES "${MESSAGE}")
  message(FATAL_ERROR "the last line of stderr does not say '${MESSAGE}':\n${err}")
endif()
message(STATUS "exit ${rc}: ${last}")
