# The run tests that start the game as its own process (two copies on one
# data directory, signals, exit codes, a small disk) need the game program.
add_dependencies(zarvok_game_tests zarvok)
target_compile_definitions(zarvok_game_tests PRIVATE ZARVOK_GAME_BINARY="$<TARGET_FILE:zarvok>")
