# The steady-state allocation check replaces the global operator new, so it
# gets a program of its own rather than changing the allocator of every engine
# test. Its source ends in .cc to stay out of the engine test glob.
add_executable(zarvok_tween_alloc_tests
  ${CMAKE_CURRENT_LIST_DIR}/SteadyStateAllocationTest.cc
  ${CMAKE_CURRENT_LIST_DIR}/../../support/TestMain.cpp)
target_link_libraries(zarvok_tween_alloc_tests PRIVATE zarvok_platform GTest::gtest)
target_include_directories(zarvok_tween_alloc_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../..)
zarvok_warnings(zarvok_tween_alloc_tests)
gtest_discover_tests(zarvok_tween_alloc_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
