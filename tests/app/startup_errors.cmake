# Every way start-up can fail stops the game with one clear line on stderr and a non-zero exit.
# Each case runs on its own copy of the content (changed as the case says) and data folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/a-file "not a folder")

# Runs cave-paws headless with the given arguments. The last line on stderr must match
# `expected` (write "[" and "]" as "<" and ">"), and before the game has started (the "Cave Paws
# started" line) it must be the only line that is not "[Info] …"; once started, the game's own
# lines come before it.
function(expect_failure name expected)
  execute_process(COMMAND ${EXE} --headless --frames 30 ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err
                  OUTPUT_QUIET)
  if(rc EQUAL 0)
    message(SEND_ERROR "${name}: cave-paws exited with 0")
    return()
  endif()
  string(REGEX REPLACE "\n$" "" err "${err}")
  # Lines become list elements: their own ";" would split them, and a lone "[" would hide the
  # separators after it, so ";" becomes "," and brackets become < and >.
  string(REPLACE ";" "," err "${err}")
  string(REPLACE "[" "<" err "${err}")
  string(REPLACE "]" ">" err "${err}")
  string(REPLACE "\n" ";" lines "${err}")
  list(GET lines -1 last)
  set(matching ${lines})
  list(FILTER matching INCLUDE REGEX "${expected}")
  list(LENGTH matching count)
  if(NOT last MATCHES "${expected}" OR NOT count EQUAL 1)
    message(SEND_ERROR "${name}: expected one last line matching '${expected}', got:\n${err}")
  endif()
  if(NOT err MATCHES "Cave Paws started")
    list(FILTER lines EXCLUDE REGEX "^<Info> ")
    list(LENGTH lines count)
    if(NOT count EQUAL 1)
      message(SEND_ERROR "${name}: more than one line before the game started:\n${err}")
    endif()
  endif()
endfunction()

# A fresh content copy for one case, in ${WORK}/${case}/content.
function(content_copy case)
  file(COPY ${CONTENT}/ DESTINATION ${WORK}/${case}/content)
endfunction()

expect_failure("frames not a number" "^cave-paws: --frames needs a whole number of frames$"
               --frames abc --data-dir ${WORK}/frames)
expect_failure("empty window" "^cave-paws: --window needs a size such as 540x960$"
               --window 0x0 --data-dir ${WORK}/window)
expect_failure("frames below zero" "^cave-paws: --frames needs a whole number of frames$"
               --frames -1 --data-dir ${WORK}/frames)
expect_failure("window not a size" "^cave-paws: --window needs a size such as 540x960$"
               --window abc --data-dir ${WORK}/window)
# The game's own options are known once its level is up; anything else stops it.
expect_failure("unknown option" "^cave-paws: unknown option --headles$"
               --headles --data-dir ${WORK}/unknown)
expect_failure("stray argument" "^cave-paws: unknown option stray$"
               --start-run stray --data-dir ${WORK}/stray)
expect_failure("content not a folder" "^cave-paws: content folder not found: ${WORK}/a-file$"
               --content ${WORK}/a-file --data-dir ${WORK}/not-folder)

content_copy(no-app)
file(REMOVE ${WORK}/no-app/content/config/app.json)
expect_failure("missing app.json" "^<Error> App config '${WORK}/no-app/content/config/app.json': cannot read the file$"
               --content ${WORK}/no-app/content --data-dir ${WORK}/no-app/data)

content_copy(overflow)
file(READ ${WORK}/overflow/content/config/app.json app)
string(REPLACE "{" "{\"volume\": 1e999, " app "${app}")
file(WRITE ${WORK}/overflow/content/config/app.json "${app}")
expect_failure("number overflow in app.json" "^<Error> App config '.*app.json': not valid JSON \\(a number is out of range\\)$"
               --content ${WORK}/overflow/content --data-dir ${WORK}/overflow/data)

expect_failure("data folder below a file" "^<Error> Cannot use data folder '${WORK}/a-file/data': "
               --data-dir ${WORK}/a-file/data)

content_copy(quality)
file(WRITE ${WORK}/quality/content/config/quality.json "{\"levels\": []}")
expect_failure("bad quality.json" "^<Error> Quality levels '.*quality.json': \"levels\" must be a non-empty array$"
               --content ${WORK}/quality/content --data-dir ${WORK}/quality/data)

content_copy(no-list)
file(REMOVE ${WORK}/no-list/content/scenes/list.json)
expect_failure("missing scene list" "^<Error> .*scenes/list.json: "
               --content ${WORK}/no-list/content --data-dir ${WORK}/no-list/data)

content_copy(bad-level)
file(WRITE ${WORK}/bad-level/content/scenes/Game.json "{\"objects\": [")
expect_failure("Game level that does not load" "^<Error> .*scenes/Game.json: "
               --content ${WORK}/bad-level/content --data-dir ${WORK}/bad-level/data)
