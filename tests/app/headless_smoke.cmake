# Runs the executable headless for a few hundred frames and checks it leaves its log behind.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${EXE} --headless --frames 300 --data-dir ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cave-paws exited with ${rc}")
endif()
if(NOT EXISTS ${WORK}/cave-paws.log)
  message(FATAL_ERROR "no log file in ${WORK}")
endif()
