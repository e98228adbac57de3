#!/bin/sh
# Regenerates the interface pictures and desktop icons in data/.
# Needs g++, pkg-config and the SDL2 and SDL2_image development packages.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
data="$here/../../data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion \
    "$here/make_images.cpp" -o "$work/make_images" $(pkg-config --cflags --libs sdl2 SDL2_image)
mkdir -p "$data"
"$work/make_images" "$data"
