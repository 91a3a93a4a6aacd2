# The scene files are written by scripts (tools/make_menu_scene.py, tools/make_match_scene.py):
# runs them into WORK and compares what they write with the committed files in SCENES, so
# that a hand edit of the JSON, or a script edit without its JSON, shows at once.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_script)
  # No compiled copies of the shared module left in the source tree.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1 ${PYTHON} ${ARGN}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}):\n${err}")
  endif()
endfunction()

run_script(${TOOLS}/make_menu_scene.py ${WORK})
run_script(${TOOLS}/make_match_scene.py ${WORK}/GameOnScene.json)

set(stale "")
foreach(scene MenuScene.json StartScene.json GameOnScene.json)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${scene} ${SCENES}/${scene}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND stale ${scene})
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "not what the scripts write: ${stale} (regenerated copies in ${WORK}; "
                      "run tools/make_menu_scene.py and tools/make_match_scene.py)")
endif()
message(STATUS "every scene is what its script writes")
