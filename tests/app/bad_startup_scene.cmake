# A content copy whose Startup scene names an unknown component type must stop the game with
# one line that names the type, the file and the JSON path.
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK}/content)
file(READ ${WORK}/content/scenes/Startup.json scene)
string(REPLACE "\"components\": [" "\"components\": [{\"$type\": \"Foo.Bar\"}, " scene "${scene}")
file(WRITE ${WORK}/content/scenes/Startup.json "${scene}")
execute_process(COMMAND ${EXE} --headless --frames 10 --content ${WORK}/content --data-dir ${WORK}/data
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "cave-paws accepted an unknown component type")
endif()
if(NOT err MATCHES "scenes/Startup.json: /objects/0/components/0: unknown type 'Foo.Bar'")
  message(FATAL_ERROR "no clear line for the unknown type:\n${err}")
endif()
