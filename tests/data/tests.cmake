# The kill test's child: saves in a loop until killed. Its .cc extension keeps
# it out of the test program, which starts it by path.
add_executable(zarvok_save_kill_child ${CMAKE_CURRENT_LIST_DIR}/kill/SaveLoopChild.cc)
target_link_libraries(zarvok_save_kill_child PRIVATE zarvok_game)
target_include_directories(zarvok_save_kill_child PRIVATE ${CMAKE_CURRENT_LIST_DIR}/kill)
zarvok_warnings(zarvok_save_kill_child)

add_dependencies(zarvok_game_tests zarvok_save_kill_child)
target_compile_definitions(zarvok_game_tests PRIVATE
  ZARVOK_SAVE_KILL_CHILD="$<TARGET_FILE:zarvok_save_kill_child>")

# The save loader's fuzz corpus replays as an ordinary test.
target_include_directories(zarvok_game_tests PRIVATE ${CMAKE_SOURCE_DIR}/fuzz)
target_compile_definitions(zarvok_game_tests PRIVATE
  ZARVOK_SAVE_CORPUS_DIR="${CMAKE_SOURCE_DIR}/fuzz/corpus/save_loader")
