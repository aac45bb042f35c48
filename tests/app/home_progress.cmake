# The cave home across a restart: a first start buys and wears a head part, a face part and a
# fur, buys, places and upgrades a bed and places a fish bowl; a second start on the same data folder
# wears the parts, colours the fur and places the decorations at their levels; the progress file
# decrypts to the parts' keys and the decorations' record. Under a display a third start writes a
# screenshot of the dressed cat in its cave home, through the cave camera.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Two copies of the content: the Game scene with a cat that wears its parts (in place of the
# scene's own cat), and one that also goes shopping at start.
file(READ ${CONTENT}/scenes/Game.json scene)
string(JSON roots LENGTH "${scene}" objects)
math(EXPR root "${roots} - 1")
while(root GREATER_EQUAL 0)
  # The scene's own cat (a template instance without a name of its own) gives way to this one.
  string(JSON rootId ERROR_VARIABLE noId GET "${scene}" objects ${root} id)
  if(NOT noId AND rootId STREQUAL "cat")
    string(JSON scene REMOVE "${scene}" objects ${root})
  endif()
  math(EXPR root "${root} - 1")
endwhile()
file(READ ${HOME_FRAGMENTS}/Cat.json cat)
file(READ ${HOME_FRAGMENTS}/Shopping.json shopping)
string(JSON count LENGTH "${scene}" objects)
string(JSON withCat SET "${scene}" objects ${count} "${cat}")
math(EXPR next "${count} + 1")
string(JSON withShopping SET "${withCat}" objects ${next} "${shopping}")
foreach(variant shopping cat)
  file(COPY ${CONTENT}/ DESTINATION ${WORK}/content-${variant})
endforeach()
file(WRITE ${WORK}/content-shopping/scenes/Game.json "${withShopping}")
file(WRITE ${WORK}/content-cat/scenes/Game.json "${withCat}")

function(run_game variant log)
  execute_process(COMMAND ${EXE} --headless --frames 60 --content ${WORK}/content-${variant} --data-dir ${WORK}/data
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cave-paws (${variant}) exited with ${rc}")
  endif()
  file(RENAME ${WORK}/data/cave-paws.log ${WORK}/${variant}.log)
  file(READ ${WORK}/${variant}.log text)
  set(${log} "${text}" PARENT_SCOPE)
endfunction()

function(expect_lines log)
  foreach(line ${ARGN})
    string(FIND "${log}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the log lacks '${line}':\n${log}")
    endif()
  endforeach()
endfunction()

run_game(shopping first)
expect_lines("${first}" "[Info] [DecorationController] Decoration upgraded in scene: Bed to level 2")
run_game(cat second)
expect_lines("${second}"
  "[Info] [CustomizationComponent] Head_TopHat shown"
  "[Info] [CustomizationComponent] Face_Sunglasses shown"
  "[Info] [CustomizationComponent] Fur Tabby applied"
  "[Info] [DecorationController] Decoration placed: Bed (Level 2)"
  "[Info] [DecorationController] Decoration placed: FishBowl (Level 1)"
  "[Info] [DecorationController] Restored 2 placed decorations")
# Start-up writes some progress lines at error level; none may come from the home or be a failure.
foreach(log "${first}" "${second}")
  if(log MATCHES "\\[Exception\\]" OR log MATCHES "\\[(Error|Warning)\\] [^\n]*(Decoration|Customization)")
    message(FATAL_ERROR "the home failed:\n${log}")
  endif()
endforeach()

# The progress file, decrypted with the game's own cipher and the configured salt.
file(READ ${CONTENT}/config/app.json config)
string(JSON salt GET "${config}" saveSalt)
execute_process(COMMAND ${DECRYPT} ${salt} ${WORK}/data/progress_0.data OUTPUT_VARIABLE progress RESULT_VARIABLE rc)
string(JSON ignored ERROR_VARIABLE error TYPE "${progress}")
if(NOT rc EQUAL 0 OR error)
  message(FATAL_ERROR "the progress file does not decrypt to JSON (${rc}): ${progress}")
endif()
# The progress keys: one per bought part ("{kind}_{name}") and the decorations' record.
function(expect_member expected)
  string(JSON value ERROR_VARIABLE error GET "${progress}" ${ARGN})
  if(error OR NOT value STREQUAL "${expected}")
    message(FATAL_ERROR "progress ${ARGN} is '${value}' ${error}, not '${expected}':\n${progress}")
  endif()
endfunction()
foreach(key Head_TopHat Face_Sunglasses Fur_Tabby)
  expect_member(ON ${key} isPurchased)
  expect_member(ON ${key} isEquipment)
endforeach()
expect_member(Bed PlayerDecorationsData purchasedDecorations 0 name)
expect_member(2 PlayerDecorationsData purchasedDecorations 0 level)
expect_member(ON PlayerDecorationsData purchasedDecorations 0 isPlaced)
expect_member(3 PlayerDecorationsData purchasedDecorations 0 MaxLevel)
expect_member(FishBowl PlayerDecorationsData purchasedDecorations 1 name)

if(NOT DEFINED ENV{DISPLAY})
  message(STATUS "no display: no screenshot")
  return()
endif()
execute_process(COMMAND ${EXE} --frames 60 --content ${WORK}/content-cat --data-dir ${WORK}/data
                        --screenshot ${WORK}/cave-home.png RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cave-paws (screenshot) exited with ${rc}")
endif()
file(SIZE ${WORK}/cave-home.png size)
if(size LESS 5000)
  message(FATAL_ERROR "the screenshot looks blank (${size} bytes)")
endif()
