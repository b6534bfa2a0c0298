# Fails unless `ninja zarvok` runs every content step the game needs at start.
execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t commands zarvok
  OUTPUT_VARIABLE commands RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ninja -t commands zarvok failed (${rc})")
endif()
# Step name, and the fragment of its command line that proves it runs.
set(steps "sound clips|soundsynth --out" "level navmeshes|levelbake --out")
foreach(step ${steps})
  string(REPLACE "|" ";" parts "${step}")
  list(GET parts 0 what)
  list(GET parts 1 fragment)
  string(FIND "${commands}" "${fragment}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "building the zarvok target alone does not make the ${what} (no `${fragment}` among its commands)")
  endif()
endforeach()
message(STATUS "the zarvok target makes its sound clips and navmeshes")
