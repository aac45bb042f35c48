# Without a display: a headless run works and touches no GL; a windowed run stops with one line.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY ${EXE} --headless --frames 120 --data-dir ${WORK}/a
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a headless run without a display exited with ${rc}")
endif()
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY ${EXE} --frames 10 --data-dir ${WORK}/b
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "a windowed run without a display claimed success")
endif()
if(NOT err MATCHES "cave-paws: no display")
  message(FATAL_ERROR "no clear line for the missing display:\n${err}")
endif()
