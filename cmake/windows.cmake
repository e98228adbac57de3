# The Windows executable: a GUI program (no console window) carrying the game's icon and version,
# which Explorer shows for the .exe and SDL uses for the window.
set_target_properties(tarnavel-umbrane PROPERTIES WIN32_EXECUTABLE ON)
enable_language(RC)

find_program(TU_MAGICK NAMES convert REQUIRED)
file(GLOB TU_ICON_PNGS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/icons/*/tarnavel-umbrane.png")
set(TU_ICON "${CMAKE_BINARY_DIR}/windows/tarnavel-umbrane.ico")
add_custom_command(OUTPUT "${TU_ICON}"
                   COMMAND ${TU_MAGICK} ${TU_ICON_PNGS} "${TU_ICON}"
                   DEPENDS ${TU_ICON_PNGS} VERBATIM)

set(TU_MANIFEST "${CMAKE_BINARY_DIR}/windows/tarnavel-umbrane.manifest")
configure_file("${CMAKE_SOURCE_DIR}/packaging/windows/tarnavel-umbrane.manifest.in" "${TU_MANIFEST}" @ONLY)
set(TU_RC_FILE "${CMAKE_BINARY_DIR}/windows/tarnavel-umbrane.rc")
configure_file("${CMAKE_SOURCE_DIR}/packaging/windows/tarnavel-umbrane.rc.in" "${TU_RC_FILE}" @ONLY)
set_source_files_properties("${TU_RC_FILE}" PROPERTIES OBJECT_DEPENDS "${TU_ICON};${TU_MANIFEST}")
target_sources(tarnavel-umbrane PRIVATE "${TU_RC_FILE}")

# The name of the zip (and of its one folder) that CPack makes; the package tests read it too.
set(TU_WINDOWS_PACKAGE_NAME "tarnavel-umbrane-${PROJECT_VERSION}-win64")
