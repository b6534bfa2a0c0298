# Every fuzz harness's seed corpus, replayed through the ordinary build.
include(${CMAKE_SOURCE_DIR}/fuzz/Replay.cmake)
