#!/usr/bin/env bash
# Usage: tools/deps/build_win64.sh [--force]
#
# Builds the libraries the Windows build links statically (zlib, libpng, FreeType, Ogg, Vorbis,
# SDL2 with SDL2_image, SDL2_ttf and SDL2_mixer, pugixml, GoogleTest) from Debian's own source
# packages into .cache/win64/prefix, with mingw-w64 and the project's toolchain file. Only what the
# game uses is built: PNG through libpng, OGG through libvorbisfile, no other codecs. When the
# prefix is complete (its stamp names this script's checksum) it returns at once.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
cache=$root/.cache/win64
src=$cache/src
build=$cache/build
prefix=$cache/prefix
stamp=$prefix/.complete
toolchain=$root/cmake/mingw-w64-x86_64.cmake
host=x86_64-w64-mingw32
jobs=${TU_JOBS:-$(nproc)}

# Content only: the same recipe from every clone and worktree, whatever path runs it.
recipe=$(cat "$0" "$toolchain" | sha256sum | cut -c1-16)
if [ "${1:-}" != --force ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ]; then
  exit 0
fi

started=$(date +%s)
tools/deps/fetch_sources.sh "$src" zlib libpng1.6 freetype libogg libvorbis \
  libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer pugixml
rm -rf "$build" "$prefix"
mkdir -p "$build" "$prefix/lib/pkgconfig"

# A CMake project from the source folder $1 into the prefix; the rest are its options.
cmake_build() {
  local name=$1
  shift
  echo "build_win64: $name"
  cmake -S "$src/$name" -B "$build/$name" -G Ninja --log-level=WARNING -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTU_WIN64_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$build/$name.log" 2>&1 ||
    { tail -n 40 "$build/$name.log" >&2; exit 1; }
  { cmake --build "$build/$name" -j "$jobs" && cmake --install "$build/$name"; } >>"$build/$name.log" 2>&1 ||
    { tail -n 40 "$build/$name.log" >&2; exit 1; }
}

# zlib's Debian tarball has no win32/ folder, which its CMake build needs; its own configure
# script builds the static library for the cross compiler.
echo "build_win64: zlib"
cp -a "$src/zlib/." "$build/zlib"
(cd "$build/zlib" &&
   CHOST=$host CC=$host-gcc-posix AR=$host-gcc-ar-posix RANLIB=$host-gcc-ranlib-posix \
     ./configure --static --prefix="$prefix" &&
   make -j "$jobs" libz.a && make install) >"$build/zlib.log" 2>&1 ||
  { tail -n 40 "$build/zlib.log" >&2; exit 1; }

cmake_build libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix"
# FreeType must use the zlib above: its bundled copy collides with it at the game's link.
cmake_build freetype -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$prefix"
cmake_build libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
cmake_build libvorbis -DBUILD_TESTING=OFF
cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
  -DSDL_STATIC_PIC=OFF
cmake_build libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_BACKEND_WIC=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON
cmake_build pugixml -DPUGIXML_BUILD_TESTS=OFF
# GoogleTest for the cross-built test suites: the sources of Debian's googletest package.
src_gtest=/usr/src/googletest
[ -d "$src_gtest" ] || { echo "build_win64: $src_gtest is missing (package googletest)" >&2; exit 1; }
ln -sfn "$src_gtest" "$src/googletest"
cmake_build googletest -DINSTALL_GTEST=ON -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF

# SDL2_image, SDL2_ttf and SDL2_mixer write their pkg-config files for shared builds only; the
# static link needs their own dependencies listed as well.
write_pc() { # name version requires-private library
  cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 (static, for the Windows build)
Version: $2
Requires: sdl2
Requires.private: $3
Libs: -L\${libdir} -l$4
Cflags: -I\${includedir}/SDL2
EOF
}
version_of() { sed -E 's/.*-([0-9.]+)(\+dfsg)?$/\1/' <<<"$(readlink "$src/$1")"; }
write_pc SDL2_image "$(version_of libsdl2-image)" libpng SDL2_image
write_pc SDL2_ttf "$(version_of libsdl2-ttf)" freetype2 SDL2_ttf
write_pc SDL2_mixer "$(version_of libsdl2-mixer)" vorbisfile SDL2_mixer

# The licences of everything linked into the game, for the Windows package.
licences=$prefix/share/licences
mkdir -p "$licences"
for pkg in zlib libpng1.6 freetype libogg libvorbis libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer pugixml; do
  cp "$src/$pkg/debian/copyright" "$licences/$pkg.txt"
done

echo "$recipe" >"$stamp"
echo "build_win64: done in $(( $(date +%s) - started )) s, prefix $prefix"
