# Every dependency comes from a Debian package; scripts/setup.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(glm REQUIRED CONFIG)
find_package(nlohmann_json 3 REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(Fontconfig REQUIRED)
# GL entry points come from the game's own table (src/platform/render/gl/GlApi.h);
# only the types and constants of the GL headers (libgl-dev) are used.
find_path(GL_COREARB_INCLUDE_DIR GL/glcorearb.h REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# SQLite and stb linked in: as shared objects every start (even --help) would
# load them and resolve their symbols, which costs more than the code they hold.
find_library(SQLITE3_STATIC_LIBRARY libsqlite3.a REQUIRED)
find_library(STB_STATIC_LIBRARY libstb.a REQUIRED)
# Debian's BulletConfig.cmake is broken; the pkg-config file is right (single precision).
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Recast/Detour ship neither a CMake config nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)

add_library(zarvok_deps INTERFACE)
add_library(zarvok::deps ALIAS zarvok_deps)
target_include_directories(zarvok_deps SYSTEM INTERFACE ${RECAST_INCLUDE_DIR} ${SQLite3_INCLUDE_DIRS}
  ${STB_INCLUDE_DIRS})
# libcurl, SDL2_mixer, SDL2_ttf and fontconfig are opened on first use
# (src/platform/core/SharedLibrary.h): their headers are needed, but linking
# them would load them, and the seventy libraries behind them, into every run.
target_include_directories(zarvok_deps SYSTEM INTERFACE
  $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:SDL2_mixer::SDL2_mixer,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:SDL2_ttf::SDL2_ttf,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:Fontconfig::Fontconfig,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(zarvok_deps INTERFACE
  SDL2::SDL2
  glm::glm nlohmann_json::nlohmann_json
  ${SQLITE3_STATIC_LIBRARY} ${STB_STATIC_LIBRARY} PkgConfig::BULLET
  ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY}
  ${CMAKE_DL_LIBS} Threads::Threads m)
