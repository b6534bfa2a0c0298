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

# The folders of src/ include each other only downward, without loops; the
# check itself must refuse a tree where the engine includes the game.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME Layout.FoldersIncludeOnlyDownward
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/layoutcheck/check_layout.py ${CMAKE_SOURCE_DIR}/src)
add_test(NAME Layout.CheckRefusesALoop
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/layoutcheck/check_layout.py
                 ${CMAKE_CURRENT_LIST_DIR}/layout_loop/src)
set_tests_properties(Layout.CheckRefusesALoop PROPERTIES
  PASS_REGULAR_EXPRESSION "include loop: level -> platform -> level.*platform includes level")

# The balance page of a career (python3 and gnuplot come from scripts/setup.sh).
add_test(NAME Tools.BalancePage
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/balance/balance_test.py ${CMAKE_SOURCE_DIR}/tools/balance/balance.py)
