# Replays every harness's seed corpus as a test, through ReplayMain instead of
# libFuzzer, so that the ordinary (gcc, sanitizer) build runs them.
include(${CMAKE_CURRENT_LIST_DIR}/Harnesses.cmake)
foreach(harness ${ZARVOK_FUZZ_HARNESSES})
  set(target zarvok_replay_${harness})
  add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/ReplayMain.cpp
                           ${CMAKE_CURRENT_LIST_DIR}/${ZARVOK_FUZZ_SOURCE_${harness}})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(${target} PRIVATE zarvok_game)
  zarvok_warnings(${target})
  add_test(NAME fuzz_replay_${harness}
           COMMAND ${target} ${CMAKE_CURRENT_LIST_DIR}/corpus/${harness})
  set_tests_properties(fuzz_replay_${harness} PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()
