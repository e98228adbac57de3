# The Windows package: one folder with the game, every file it opens, the licences of the fonts, of
# the word lists' sources and of every library linked into the .exe, and a short README.txt. CPack zips it as
# tarnavel-umbrane-<version>-win64.zip.
# Everything the game opens sits beside the .exe, wherever the folder is unpacked.
set_property(SOURCE game/assembly/program.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             TU_VERSION="${PROJECT_VERSION}" TU_DATA_FROM_EXECUTABLE="." TU_INSTALLED_DATA_FOLDER=".")

install(TARGETS tarnavel-umbrane RUNTIME DESTINATION .)
install(FILES ${TU_DATA_FILES} ${TU_ICON_FILE} ${TU_FONT_FILES} DESTINATION .)
foreach(file IN LISTS TU_LANGUAGE_WORD_FILES)
  file(RELATIVE_PATH name "${CMAKE_SOURCE_DIR}/data" "${file}")
  get_filename_component(language "${name}" DIRECTORY)
  install(FILES "${file}" DESTINATION "${language}")
endforeach()

set(TU_WINDOWS_README "${CMAKE_BINARY_DIR}/windows/README.txt")
configure_file("${CMAKE_SOURCE_DIR}/packaging/windows/README.txt.in" "${TU_WINDOWS_README}" @ONLY
               NEWLINE_STYLE CRLF)
set(TU_WINDOWS_LICENSE "${CMAKE_BINARY_DIR}/windows/LICENSE.txt")
configure_file("${CMAKE_SOURCE_DIR}/LICENSE" "${TU_WINDOWS_LICENSE}" @ONLY NEWLINE_STYLE CRLF)
install(FILES "${TU_WINDOWS_README}" "${TU_WINDOWS_LICENSE}" DESTINATION .)

# Static libraries built by tools/deps/build_win64.sh, plus the mingw-w64 runtime (winpthreads,
# the C runtime start-up) and GCC's runtime linked in by -static.
install(DIRECTORY "${TU_WIN64_PREFIX}/share/licences/" DESTINATION licences)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licences RENAME mingw-w64.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licences RENAME gcc-runtime.txt)
# The sources of the word lists and the meanings.
install(FILES "${CMAKE_SOURCE_DIR}/data/licences/LICENSE-SCOWL.txt" DESTINATION licences RENAME scowl.txt)
install(FILES "${CMAKE_SOURCE_DIR}/data/licences/LICENSE-WordNet.txt" DESTINATION licences RENAME wordnet.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tarnavel-umbrane)
set(CPACK_PACKAGE_FILE_NAME "${TU_WINDOWS_PACKAGE_NAME}")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
include(CPack)
