# Under a display, the Game scene's "--path-view" hook looks along the path from behind the cat's
# start and the last frame is written as a PNG that is not blank; the log holds no error line.
file(REMOVE_RECURSE ${WORK})
if(NOT DEFINED ENV{DISPLAY})
  message(STATUS "no display: skipped")
  return()
endif()
execute_process(COMMAND ${EXE} --frames 120 --seed 7 --path-view --screenshot ${WORK}/path.png
                        --data-dir ${WORK}/data RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cave-paws exited with ${rc}")
endif()
file(READ ${WORK}/data/cave-paws.log log)
# The start-up writes a few trace lines at error level (saves, settings, the level index) by
# design; anything else at error level fails.
file(STRINGS ${WORK}/data/cave-paws.log errors REGEX "^\\[(Error|Exception)\\]")
list(FILTER errors EXCLUDE REGEX "^\\[Error\\] (Load|SetResolution .*|ApplyAllSettings end|levelIndex [0-9]+)$")
if(errors)
  message(FATAL_ERROR "error lines in the log:\n${errors}")
endif()
file(SIZE ${WORK}/path.png size)
if(size LESS 20000)
  message(FATAL_ERROR "the path screenshot looks blank (${size} bytes)")
endif()
