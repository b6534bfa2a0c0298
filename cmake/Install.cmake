# Installs the game as a Linux game is laid out:
#   bin/zarvok                                       the game (finds ../share/zarvok itself)
#   share/zarvok/                                    its content: tables, names, flags, sounds, navmeshes
#   share/applications/zarvok.desktop                the launcher entry
#   share/icons/hicolor/<N>x<N>/apps/zarvok.png      icons, rendered from the zarvok model
#   share/metainfo/zarvok.metainfo.xml               the AppStream description
include(GNUInstallDirs)

set(ZARVOK_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(ZARVOK_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(icon_outputs "")
foreach(size ${ZARVOK_ICON_SIZES})
  list(APPEND icon_outputs ${ZARVOK_ICON_DIR}/${size}x${size}/zarvok.png)
endforeach()
string(REPLACE ";" "," icon_sizes "${ZARVOK_ICON_SIZES}")
# Offscreen: the build needs no display. The GL driver keeps a few blocks for
# good, which a sanitized build's leak check would count against the tool.
add_custom_command(
  OUTPUT ${icon_outputs}
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:iconrender> --out ${ZARVOK_ICON_DIR} --sizes ${icon_sizes}
  DEPENDS iconrender
  COMMENT "Rendering the icons into ${ZARVOK_ICON_DIR}"
  VERBATIM)
add_custom_target(zarvok_icons ALL DEPENDS ${icon_outputs})

configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/zarvok.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/zarvok.metainfo.xml @ONLY)

install(TARGETS zarvok RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/levels ${CMAKE_SOURCE_DIR}/content/flags ${CMAKE_SOURCE_DIR}/content/strings
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zarvok)
install(FILES ${CMAKE_SOURCE_DIR}/content/names.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/zarvok)
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/sounds ${CMAKE_BINARY_DIR}/content/navmesh
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zarvok)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/zarvok.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/zarvok.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${ZARVOK_ICON_SIZES})
  install(FILES ${ZARVOK_ICON_DIR}/${size}x${size}/zarvok.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The play command builds the game's target alone; installing right after it
# needs the icons too.
add_dependencies(zarvok zarvok_icons)
