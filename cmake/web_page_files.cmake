# Finishes the page after each link (cmake -P): the icons and favicon made from the game's icon,
# the web app manifest, the service worker with the list and hash of the page's files, and a
# gzip (and, where Debian's brotli is installed, a brotli) copy beside every file, for servers
# that send compressed files as they are.
#   -DPAGE_DIR= -DSOURCE_DIR= -DVERSION= -DMAGICK= -DGZIP= -DBROTLI= (BROTLI may be empty)
set(icons "${SOURCE_DIR}/data/icons")
foreach(size 192 512)
  execute_process(COMMAND "${MAGICK}" "${icons}/256x256/tarnavel-umbrane.png" -filter Lanczos
                          -resize ${size}x${size} -strip "PNG32:${PAGE_DIR}/icon-${size}.png"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not make icon-${size}.png")
  endif()
endforeach()
execute_process(COMMAND "${MAGICK}" "${icons}/16x16/tarnavel-umbrane.png" "${icons}/32x32/tarnavel-umbrane.png"
                        "${icons}/48x48/tarnavel-umbrane.png" "${PAGE_DIR}/favicon.ico"
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not make favicon.ico")
endif()
configure_file("${SOURCE_DIR}/web/manifest.webmanifest.in" "${PAGE_DIR}/manifest.webmanifest" @ONLY)

# What the page needs to start and play; "./" is the page as its address without a file name.
set(page_files index.html index.js index.wasm index.data manifest.webmanifest favicon.ico icon-192.png icon-512.png)
set(contents "")
set(TU_PAGE_FILES "'./'")
foreach(file IN LISTS page_files)
  file(SHA256 "${PAGE_DIR}/${file}" sum)
  string(APPEND contents "${sum} ${file}\n")
  string(APPEND TU_PAGE_FILES ", '${file}'")
endforeach()
# The other languages' lists, in their folders beside the page: kept by the service worker once
# fetched, and part of the hash, so that new lists make a new cache.
file(GLOB language_lists RELATIVE "${PAGE_DIR}" "${PAGE_DIR}/*/*.txt")
list(SORT language_lists)
set(TU_LANGUAGE_LISTS "")
foreach(file IN LISTS language_lists)
  file(SHA256 "${PAGE_DIR}/${file}" sum)
  string(APPEND contents "${sum} ${file}\n")
  if(TU_LANGUAGE_LISTS)
    string(APPEND TU_LANGUAGE_LISTS ", ")
  endif()
  string(APPEND TU_LANGUAGE_LISTS "'${file}'")
endforeach()
string(SHA256 hash "${contents}")
string(SUBSTRING "${hash}" 0 12 TU_PAGE_HASH)
set(TU_VERSION "${VERSION}")
configure_file("${SOURCE_DIR}/web/service-worker.js.in" "${PAGE_DIR}/service-worker.js" @ONLY)

file(GLOB_RECURSE served LIST_DIRECTORIES false "${PAGE_DIR}/*")
# PNG is compressed already.
list(FILTER served EXCLUDE REGEX "\\.(gz|br|png)$")
foreach(file IN LISTS served)
  execute_process(COMMAND "${GZIP}" -9 -n -k -f "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
  if(BROTLI)
    execute_process(COMMAND "${BROTLI}" -f -k -q 11 "${file}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "brotli failed on ${file}")
    endif()
  endif()
endforeach()
