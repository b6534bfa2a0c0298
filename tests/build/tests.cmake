# Building the game's target alone must make everything the game loads. Asked
# of the build system's own graph (the commands that building `zarvok` runs),
# so nothing is built a second time.
if(CMAKE_GENERATOR MATCHES "Ninja")
  add_test(NAME Build.GameTargetMakesItsContent
    COMMAND ${CMAKE_COMMAND} -DNINJA=${CMAKE_MAKE_PROGRAM} -DBUILD_DIR=${CMAKE_BINARY_DIR}
            -P ${CMAKE_CURRENT_LIST_DIR}/GameTargetContent.cmake)
endif()

# The installed tree starts on its own (needs the whole build: it runs after it).
add_test(NAME Build.InstalledTreeStarts
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/InstalledTree.sh ${CMAKE_BINARY_DIR})

# The start-up content check is tested against the content the build made.
if(TARGET zarvok_game_tests)
  add_dependencies(zarvok_game_tests zarvok_sounds zarvok_navmeshes)
endif()
