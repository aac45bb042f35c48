# Plays one scripted run headless through the Game scene's own messages (a content copy adds the
# run's script driver, see content/README.md, "The run script"): start with the intro, stamina
# draining, a death by stamina, a continue, a death by a fall, a restart from block 0 and the
# return to the cave. The log shows every step in order, and the progress file holds the
# permanent coins the run kept.
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK}/content)
set(scene_file ${WORK}/content/scenes/Game.json)
file(READ ${scene_file} scene)

# Until the scene carries the whole cat and the run's path reference, the copy supplies them.
if(NOT scene MATCHES "\"Templates/Cat.json\"")
  string(REPLACE "\"template\": \"Templates/CatModel.json\"" "\"template\": \"Templates/Cat.json\"" scene "${scene}")
endif()
string(JSON count LENGTH "${scene}" objects)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON id ERROR_VARIABLE none GET "${scene}" objects ${i} id)
  if(id STREQUAL "run")
    string(JSON controller GET "${scene}" objects ${i} children 0 components 0)
    string(JSON ignored ERROR_VARIABLE missing GET "${controller}" pathController)
    if(missing)
      string(JSON scene SET "${scene}" objects ${i} children 0 components 0 pathController
             "{\"$ref\": \"pathController\", \"component\": \"Objects.Cave.Path.PathController\"}")
    endif()
  endif()
endforeach()
string(JSON scene SET "${scene}" objects ${count} [=[
{"id": "runScript", "name": "RunScript", "components": [
  {"$type": "Healpers.Game.RunScriptDriver",
   "gameController": {"$ref": "gameController", "component": "Healpers.Game.GameController"},
   "pathController": {"$ref": "pathController", "component": "Objects.Cave.Path.PathController"}},
  {"$type": "Engine.Toolkit.StartReceiver", "actions": {"actions": [
    {"$type": "Engine.Toolkit.CallOperationAction",
     "target": {"$ref": "runScript", "component": "Healpers.Game.RunScriptDriver"},
     "operation": "PlayScript"}]}}]}
]=])
file(WRITE ${scene_file} "${scene}")

execute_process(COMMAND ${EXE} --headless --frames 3000 --seed 7 --content ${WORK}/content --data-dir ${WORK}/data
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cave-paws exited with ${rc}")
endif()
file(READ ${WORK}/data/cave-paws.log log)
# The steps in order, each once; a step's text is "Run script: …" with the driver as context.
string(REGEX MATCHALL "\\[[A-Za-z]+\\] Run script: " notes "${log}")
list(LENGTH notes count)
string(CONCAT order
       "\\[Info\\] Run script: start \\(intro\\) \\(RunScript\\)\n.*"
       "\\[Info\\] Run script: the run runs on block 0 with stamina 100\\.0 \\(RunScript\\)\n.*"
       "\\[Info\\] Run script: stamina 9[0-9]\\.[0-9] after a second. run coins 7 \\(RunScript\\)\n.*"
       "\\[Info\\] Run script: death by stamina on block 0 \\(RunScript\\)\n.*"
       "\\[Info\\] Run script: continue on block 0, stamina 100\\.0, taps on \\(RunScript\\)\n.*"
       "\\[Info\\] Run script: death by a fall on block 1 \\(RunScript\\)\n.*"
       "\\[Info\\] Run script: restart on block 0, stamina 100\\.0 \\(RunScript\\)\n.*"
       "\\[Info\\] Run script: back in the cave. permanent coins 7 \\(RunScript\\)\n")
if(NOT count EQUAL 8 OR NOT log MATCHES "${order}")
  message(FATAL_ERROR "the run script's steps are not all there, in order, once each:\n${log}")
endif()
if(log MATCHES "\\[Exception\\]")
  message(FATAL_ERROR "an exception in the run:\n${log}")
endif()

# The progress file, decrypted with the game's own cipher and the configured salt.
file(READ ${CONTENT}/config/app.json config)
string(JSON salt GET "${config}" saveSalt)
execute_process(COMMAND ${DECRYPT} ${salt} ${WORK}/data/progress_0.data OUTPUT_VARIABLE progress RESULT_VARIABLE rc)
string(JSON coins ERROR_VARIABLE error GET "${progress}" PlayerData coins)
if(NOT rc EQUAL 0 OR error OR NOT coins EQUAL 7)
  message(FATAL_ERROR "the progress file does not hold 7 permanent coins (${rc}, ${error}):\n${progress}")
endif()
