#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, FreeType, pugixml, SDL2_image, SDL2_ttf,
# SDL2_mixer) from Debian's own source packages with emscripten, as static libraries, into one
# prefix under .cache/. Quick when the prefix is there: it is rebuilt only when this script changes.
# Built for size (-Oz): the page is downloaded before it plays, and these libraries are most of its
# code. The folder is named for it, so a checkout with the older script keeps its own -O3 prefix.
# Usage: tools/deps/web_deps.sh  (prints nothing when the prefix is current)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$root/.cache/web-deps-oz
prefix=$work/prefix
stamp=$prefix/.built-by
self_sum=$(sha256sum "$0" | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$self_sum" ]; then
  exit 0
fi

# Debian's emscripten runs its optimiser under node; a node from elsewhere does not see Debian's
# JavaScript modules unless told where they are.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
started=$(date +%s)
echo "web-deps: building the wasm libraries into $prefix (the first time takes about 4 minutes)" >&2
rm -rf "$work"
mkdir -p "$work/src" "$work/build" "$prefix/lib/pkgconfig"
"$root/tools/deps/fetch_sources.sh" "$work/src" libsdl2 freetype pugixml libsdl2-image libsdl2-ttf libsdl2-mixer
src() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
log=$work/build/log.txt

# One emcmake configure, build and install; on failure the end of the log says why.
cmake_lib() {
  local name=$1 source=$2
  shift 2
  echo "web-deps: $name" >&2
  {
    emcmake cmake -S "$source" -B "$work/build/$name" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF "$@" &&
      cmake --build "$work/build/$name" -j "$jobs" &&
      cmake --install "$work/build/$name"
  } >>"$log" 2>&1 || { tail -40 "$log" >&2; echo "web-deps: $name failed (log: $log)" >&2; exit 1; }
}

# The game starts video and audio only: no joysticks, haptics, sensors, power or locale code.
cmake_lib sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF \
  -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF
cmake_lib freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib pugixml "$(src pugixml)" -DCMAKE_CXX_FLAGS=-fexceptions -DPUGIXML_BUILD_TESTS=OFF
cmake_lib sdl2_image "$(src libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_lib sdl2_ttf "$(src libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_lib sdl2_mixer "$(src libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=OFF -DSDL2MIXER_CMD=OFF

rm -rf "$work/src" "$work/build/"*/
echo "$self_sum" >"$stamp"
echo "web-deps: done in $(($(date +%s) - started)) s" >&2
