# The sound synthesiser's own code is tested in the game test program: add
# its sources (everything but its main) beside the tests of tests/tools/.
file(GLOB ZARVOK_SOUNDSYNTH_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/soundsynth/*.cpp)
list(FILTER ZARVOK_SOUNDSYNTH_TEST_SOURCES EXCLUDE REGEX "/main\\.cpp$")
target_sources(zarvok_game_tests PRIVATE ${ZARVOK_SOUNDSYNTH_TEST_SOURCES})
target_include_directories(zarvok_game_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/soundsynth)
# The clips the build made must be there before the tests look at them.
if(TARGET zarvok_sounds)
  add_dependencies(zarvok_game_tests zarvok_sounds)
endif()
