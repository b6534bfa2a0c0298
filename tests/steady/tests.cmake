# A program of its own: it replaces the global operator new to count allocations.
add_executable(zarvok_steady_state_tests
  ${CMAKE_CURRENT_LIST_DIR}/SteadyStateAllocationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TweenAllocationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LevelAllocationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimationAllocationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CrowdAllocationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdOverlayAllocationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FramePlanAllocationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputRecordingAllocationTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/CountingAllocator.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/TestMain.cpp)
target_link_libraries(zarvok_steady_state_tests PRIVATE zarvok_game GTest::gtest)
target_include_directories(zarvok_steady_state_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
zarvok_warnings(zarvok_steady_state_tests)
gtest_discover_tests(zarvok_steady_state_tests DISCOVERY_TIMEOUT 60)
