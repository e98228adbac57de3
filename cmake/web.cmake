# The browser build (emscripten): the same engine and game, linked into a page that is served as
# static files. The libraries come from a prefix of wasm builds of Debian's own sources, made once by
# tools/deps/web_deps.sh (quick when the prefix is already there).
set(TU_WEB_PREFIX "${CMAKE_SOURCE_DIR}/.cache/web-deps-oz/prefix")
execute_process(COMMAND "${CMAKE_SOURCE_DIR}/tools/deps/web_deps.sh" RESULT_VARIABLE tu_web_deps_result)
if(tu_web_deps_result)
  message(FATAL_ERROR "tools/deps/web_deps.sh failed: the wasm libraries are missing")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${TU_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${TU_WEB_PREFIX}")
# Emscripten's sysroot has an SDL2 config of its own that downloads SDL at build time (-sUSE_SDL=2),
# and it would be found first: name ours.
foreach(package SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype pugixml)
  set(${package}_DIR "${TU_WEB_PREFIX}/lib/cmake/${package}" CACHE PATH "" FORCE)
endforeach()

# Exceptions are how the game reports errors; emscripten turns them off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The page is downloaded before it plays: its code is built for size, and at the link emcc runs
# binaryen's wasm-opt for size over the whole module (these flags reach the link too).
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
# Our code optimised as one at the link: the module is 13 KB smaller gzipped (611 against 624 KB).
add_compile_options($<$<CONFIG:Release>:-flto>)
add_link_options($<$<CONFIG:Release>:-flto>)

find_package(SDL2 CONFIG REQUIRED)
# SDL2_image decodes PNG with its bundled stb_image here, yet its installed config still looks for
# libpng unless a PNG::PNG target already exists: an empty one satisfies it.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)

# The same name the desktop build gets from pkg-config, so the engine links one target either way.
add_library(tu_web_sdl INTERFACE)
target_link_libraries(tu_web_sdl INTERFACE SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
                      SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)
add_library(PkgConfig::SDL2 ALIAS tu_web_sdl)

find_program(TU_MAGICK NAMES convert REQUIRED)
# Debian's fonttools; without it the page carries the fonts whole (a few hundred KB more).
find_program(TU_PYFTSUBSET pyftsubset)
find_program(TU_GZIP gzip REQUIRED)
# Debian's brotli; without it the page is served with gzip copies only.
find_program(TU_BROTLI brotli)

# Every language's word lists but English's stay out of the page's data package: they are copied
# beside the page (<code>/dictionary.txt), and web/languages.js fetches them into the file system
# when that language is played. Sets, in the caller, the lists' run folder names
# (tu_web_fetched_lists) and the script (tu_web_languages_js).
function(tu_web_language_lists target page_dir)
  set(lists)
  set(codes "")
  foreach(language IN LISTS TU_WORD_LANGUAGES)
    string(APPEND codes "${codes_separator}'${language}'")
    set(codes_separator ", ")
    foreach(name IN LISTS TU_LANGUAGE_WORD_FILES)
      list(APPEND lists "${language}/${name}")
      add_custom_command(TARGET ${target} POST_BUILD
          COMMAND ${CMAKE_COMMAND} -E copy_if_different "${TU_RUN_DIR}/${language}/${name}"
                  "${page_dir}/${language}/${name}" VERBATIM)
    endforeach()
  endforeach()
  set(TU_PAGE_LANGUAGES "${codes}")
  set(script "${CMAKE_BINARY_DIR}/web/languages.js")
  configure_file("${CMAKE_SOURCE_DIR}/web/languages.js.in" "${script}" @ONLY)
  set(tu_web_fetched_lists "${lists}" PARENT_SCOPE)
  set(tu_web_languages_js "${script}" PARENT_SCOPE)
endfunction()

# The page: index.html (our shell, with the version), index.js, index.wasm and index.data (every
# file the game opens, at the root of the virtual file system, which is also the current
# directory); then the icons, the web app manifest, the service worker and the compressed copies
# (cmake/web_page_files.cmake).
function(tu_web_page target page_dir)
  set(preload)
  tu_web_language_lists(${target} "${page_dir}")
  set(shell "${CMAKE_BINARY_DIR}/web/shell.html")
  configure_file("${CMAKE_SOURCE_DIR}/web/shell.html" "${shell}" @ONLY)
  set(depends "${CMAKE_SOURCE_DIR}/web/shell.html" "${CMAKE_SOURCE_DIR}/web/saves.js" "${tu_web_languages_js}"
      "${CMAKE_SOURCE_DIR}/web/manifest.webmanifest.in" "${CMAKE_SOURCE_DIR}/web/service-worker.js.in"
      "${CMAKE_SOURCE_DIR}/cmake/web_page_files.cmake")
  foreach(file IN LISTS TU_RUN_FILES)
    # Its path in the run folder: the languages' word lists sit in folders (de/dictionary.txt).
    file(RELATIVE_PATH name "${TU_RUN_DIR}" "${file}")
    if(name MATCHES "^LICENSE")
      continue()
    endif()
    # Another language's lists are files beside the page, fetched when it is played.
    if(name IN_LIST tu_web_fetched_lists)
      continue()
    endif()
    # The game draws Latin-1 only: the page's fonts keep those characters and drop the other
    # scripts, most of their weight. The game still checks every glyph it shows when it starts.
    if(name MATCHES "\\.ttf$" AND TU_PYFTSUBSET)
      set(subset "${CMAKE_BINARY_DIR}/web-fonts/${name}")
      add_custom_command(OUTPUT "${subset}"
          COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/web-fonts"
          COMMAND "${TU_PYFTSUBSET}" "${file}" "--unicodes=U+0020-007E,U+00A0-00FF" "--layout-features=*"
                  "--output-file=${subset}"
          DEPENDS "${file}" VERBATIM)
      add_custom_target(${target}_font_${name} DEPENDS "${subset}")
      add_dependencies(${target} ${target}_font_${name})
      set(file "${subset}")
    endif()
    list(APPEND preload "SHELL:--preload-file \"${file}@/${name}\"")
    list(APPEND depends "${file}")
  endforeach()
  # The translations keep their folder: the game reads locale/<language>.mo.
  foreach(file IN LISTS TU_CATALOGUE_FILES)
    get_filename_component(name "${file}" NAME)
    list(APPEND preload "SHELL:--preload-file \"${file}@/locale/${name}\"")
    list(APPEND depends "${file}")
  endforeach()
  # `$` does not survive make and the shell: names of library functions go through a response file.
  # SDL's audio needs these two, or the page stops with a ReferenceError.
  set(functions_file "${CMAKE_BINARY_DIR}/web_library_functions.rsp")
  file(WRITE "${functions_file}" "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
      -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_RUNTIME_METHODS=[FS,ccall] -lidbfs.js "@${functions_file}"
      # Debian's emcc 3.1.6 fails calling its HTML minifier; our shell is small as written.
      -sMINIFY_HTML=0
      # Smaller than the default dlmalloc; the game allocates little once it runs.
      -sMALLOC=emmalloc
      "SHELL:--shell-file \"${shell}\""
      "SHELL:--pre-js \"${CMAKE_SOURCE_DIR}/web/saves.js\""
      # After saves.js, whose promise of the saved settings it waits on.
      "SHELL:--pre-js \"${tu_web_languages_js}\""
      ${preload})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
      RUNTIME_OUTPUT_DIRECTORY "${page_dir}" LINK_DEPENDS "${depends}")
  # The licences of the fonts and the word lists' sources travel beside the page, as beside the
  # desktop game.
  foreach(file IN LISTS TU_FONT_FILES TU_WORD_LICENCE_FILES)
    get_filename_component(name "${file}" NAME)
    if(name MATCHES "^LICENSE")
      add_custom_command(TARGET ${target} POST_BUILD
          COMMAND ${CMAKE_COMMAND} -E copy_if_different "${file}" "${page_dir}/${name}" VERBATIM)
    endif()
  endforeach()
  add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} "-DPAGE_DIR=${page_dir}" "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}"
              "-DVERSION=${PROJECT_VERSION}" "-DMAGICK=${TU_MAGICK}" "-DGZIP=${TU_GZIP}" "-DBROTLI=${TU_BROTLI}"
              -P "${CMAKE_SOURCE_DIR}/cmake/web_page_files.cmake"
      VERBATIM)
endfunction()
