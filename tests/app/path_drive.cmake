# Drives 600 run blocks through the live path headless (the Game scene's "--drive-path" hook) and
# checks the drive's line: both biomes met and a free entry left in each pool all the way; no
# error line anywhere in the log. The blocks' timing against the asset loads varies from run to
# run, and with it the seeded draws; 600 blocks hold about fifteen biome draws, so both biomes
# always show.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${EXE} --headless --frames 760 --seed 7 --drive-path --data-dir ${WORK}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cave-paws exited with ${rc}")
endif()
file(READ ${WORK}/cave-paws.log log)
# The start-up writes a few trace lines at error level (saves, settings, the level index) by
# design; anything else at error level fails.
file(STRINGS ${WORK}/cave-paws.log errors REGEX "^\\[(Error|Exception)\\]")
list(FILTER errors EXCLUDE REGEX "^\\[Error\\] (Load|SetResolution .*|ApplyAllSettings end|levelIndex [0-9]+)$")
if(errors)
  message(FATAL_ERROR "error lines in the log:\n${errors}")
endif()
string(REGEX MATCH "Path drive: 600 run blocks, biomes met: [^;]*; fewest free platforms ([0-9]+), walls ([0-9]+)"
       line "${log}")
if(NOT line)
  message(FATAL_ERROR "no drive line in the log:\n${log}")
endif()
if(NOT line MATCHES "AmberGrotto" OR NOT line MATCHES "CrystalHollow")
  message(FATAL_ERROR "the drive did not meet both biomes: ${line}")
endif()
if(CMAKE_MATCH_1 LESS 1 OR CMAKE_MATCH_2 LESS 1)
  message(FATAL_ERROR "a pool ran empty: ${line}")
endif()
message(STATUS "${line}")
