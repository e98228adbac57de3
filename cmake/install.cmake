# Installation: the executable in bin/ (games/ for a distribution's games), everything it opens in
# share/games/tarnavel-umbrane/, the documentation and the man page, the desktop entry, the icons
# and the AppStream metainfo. All destinations are relative to the prefix, so
# `cmake --install <build> --prefix <dir>` works for any <dir>.
include(GNUInstallDirs)

option(TU_SYSTEM_ROBOTO_CONDENSED
       "Install Roboto Condensed as a link to the system's copy (fonts-roboto-unhinted) instead of a copy" OFF)
set(TU_SYSTEM_ROBOTO_CONDENSED_FILE "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf"
    CACHE FILEPATH "The system's Roboto Condensed Regular, for TU_SYSTEM_ROBOTO_CONDENSED")

set(TU_APP_ID "org.tarnavelumbrane.tarnavel_umbrane")
set(TU_INSTALL_GAMEDIR "${CMAKE_INSTALL_DATADIR}/games/tarnavel-umbrane")
set(TU_INSTALL_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/tarnavel-umbrane")

# The game finds its data folder itself: relative to its own folder first, so a moved prefix keeps
# working, then at the configured prefix.
file(RELATIVE_PATH tu_data_from_executable "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/games/tarnavel-umbrane")
set_property(SOURCE game/assembly/program.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             TU_VERSION="${PROJECT_VERSION}"
             TU_DATA_FROM_EXECUTABLE="${tu_data_from_executable}"
             TU_INSTALLED_DATA_FOLDER="${CMAKE_INSTALL_FULL_DATADIR}/games/tarnavel-umbrane")

install(TARGETS tarnavel-umbrane RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES ${TU_DATA_FILES} ${TU_ICON_FILE} "${TU_FONT_DIR}/RobotoMono-Medium.ttf"
        DESTINATION "${TU_INSTALL_GAMEDIR}")
foreach(file IN LISTS TU_LANGUAGE_WORD_FILES)
  file(RELATIVE_PATH name "${CMAKE_SOURCE_DIR}/data" "${file}")
  get_filename_component(language "${name}" DIRECTORY)
  install(FILES "${file}" DESTINATION "${TU_INSTALL_GAMEDIR}/${language}")
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/LICENSE" "${CMAKE_SOURCE_DIR}/README.md" "${TU_FONT_DIR}/LICENSE-RobotoMono.txt"
        ${TU_WORD_LICENCE_FILES} DESTINATION "${TU_INSTALL_DOCDIR}")
if(TU_SYSTEM_ROBOTO_CONDENSED)
  # The font stays the system package's; its licence is that package's too.
  set(tu_condensed_link "${CMAKE_BINARY_DIR}/packaging/RobotoCondensed-Regular.ttf")
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/packaging")
  file(CREATE_LINK "${TU_SYSTEM_ROBOTO_CONDENSED_FILE}" "${tu_condensed_link}" SYMBOLIC)
  install(FILES "${tu_condensed_link}" DESTINATION "${TU_INSTALL_GAMEDIR}")
else()
  install(FILES "${TU_FONT_DIR}/RobotoCondensed-Regular.ttf" DESTINATION "${TU_INSTALL_GAMEDIR}")
  install(FILES "${TU_FONT_DIR}/LICENSE-RobotoCondensed.txt" DESTINATION "${TU_INSTALL_DOCDIR}")
endif()
configure_file("${CMAKE_SOURCE_DIR}/packaging/tarnavel-umbrane.6.in" "${CMAKE_BINARY_DIR}/packaging/tarnavel-umbrane.6" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/tarnavel-umbrane.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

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
