# Installation: the game and every file it opens in one folder, a launcher on PATH that starts it
# there, the desktop entry, the icons and the AppStream metainfo. All destinations are relative to
# the prefix, so `cmake --install <build> --prefix <dir>` works for any <dir>.
include(GNUInstallDirs)

set(TU_APP_ID "org.tarnavelumbrane.TarnavelUmbrane")
set(TU_INSTALL_GAMEDIR "${CMAKE_INSTALL_DATADIR}/games/tarnavel-umbrane")

# The game looks its files up in the current directory, so they all sit beside the executable.
install(TARGETS tarnavel-umbrane RUNTIME DESTINATION "${TU_INSTALL_GAMEDIR}")
install(FILES ${TU_DATA_FILES} ${TU_FONT_FILES} DESTINATION "${TU_INSTALL_GAMEDIR}")

# The launcher reaches the game folder through a path relative to its own folder, so the installed
# tree can be moved. With relative install dirs the prefix cancels out of that path; absolute ones
# tie it to the configured prefix.
file(RELATIVE_PATH TU_LAUNCHER_TO_GAMEDIR "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/games/tarnavel-umbrane")
set(TU_LAUNCHER "${CMAKE_BINARY_DIR}/packaging/tarnavel-umbrane")
configure_file("${CMAKE_SOURCE_DIR}/packaging/tarnavel-umbrane.sh.in" "${TU_LAUNCHER}" @ONLY)
install(PROGRAMS "${TU_LAUNCHER}" DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES "${CMAKE_SOURCE_DIR}/packaging/${TU_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${TU_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# data/icons/<N>x<N>/tarnavel-umbrane.png goes to the hicolor theme under the same size folder.
file(GLOB tu_icons CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/icons/*/tarnavel-umbrane.png")
foreach(icon IN LISTS tu_icons)
  get_filename_component(size_dir "${icon}" DIRECTORY)
  get_filename_component(size "${size_dir}" NAME)
  install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps")
endforeach()
