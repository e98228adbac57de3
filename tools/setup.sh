#!/usr/bin/env bash
# Installs what the build, the game and the tests need, fetches the two fonts and the word lists'
# package (for the test that makes the word files again) and, for the Windows build, builds its
# static libraries into .cache/win64/prefix (a few minutes, once).
# Idempotent: when everything is present it only checks and returns.
# TU_LINUX_ONLY=1 leaves out everything the Windows build needs.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake make pkg-config ca-certificates
          libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpugixml-dev zlib1g-dev
          libgtest-dev libgmock-dev libbenchmark-dev libspeechd-dev fonts-roboto-unhinted wordnet-base wngerman wfrench wspanish
          xvfb xauth xdotool xclip openbox wmctrl x11-utils imagemagick desktop-file-utils appstream valgrind
          man-db bsdextrautils gettext python3
          build-essential debhelper dpkg-dev fakeroot lintian debootstrap mount piuparts)
# The Windows build: the cross compiler, Wine to run its tests, and what fetching and building
# Debian's source packages takes; the browser build: emscripten, Chromium for its test, and
# fonttools for the page's Latin-1 fonts.
if [ "${TU_LINUX_ONLY:-0}" != 1 ]; then
  packages+=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 patch xz-utils bzip2
             ninja-build googletest zip unzip
             emscripten binaryen chromium brotli fonttools)
fi

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Roboto Mono Medium comes from one pinned npm package, checked against its recorded checksum;
# Roboto Condensed from the Debian package installed above.
fonts=.cache/fonts
mono_package="@expo-google-fonts/roboto-mono@0.4.2"
mono_sha256=2bee0e92e0676d233ef433273a624e0a19f8665bbb7d12365c3e50a3a749e203
mkdir -p "$fonts"
have_mono() {
  [ -f "$fonts/RobotoMono-Medium.ttf" ] &&
    echo "$mono_sha256  $fonts/RobotoMono-Medium.ttf" | sha256sum --check --status
}
if ! have_mono; then
  echo "setup: fetching $mono_package"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && npm pack --silent "$mono_package" >/dev/null && tar xzf ./*.tgz)
  echo "$mono_sha256  $work/package/500Medium/RobotoMono_500Medium.ttf" | sha256sum --check --status ||
    { echo "setup: checksum mismatch for the Roboto Mono font" >&2; exit 1; }
  cp "$work/package/500Medium/RobotoMono_500Medium.ttf" "$fonts/RobotoMono-Medium.ttf"
  cp "$work/package/LICENSE_FONT" "$fonts/LICENSE-RobotoMono.txt"
fi
condensed=/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf
cmp -s "$condensed" "$fonts/RobotoCondensed-Regular.ttf" || cp "$condensed" "$fonts/RobotoCondensed-Regular.ttf"
cmp -s /usr/share/doc/fonts-roboto-unhinted/copyright "$fonts/LICENSE-RobotoCondensed.txt" ||
  cp /usr/share/doc/fonts-roboto-unhinted/copyright "$fonts/LICENSE-RobotoCondensed.txt"

# The word lists' packages, pinned and checked like the font (WordNet and the German, French and
# Spanish word lists are the Debian packages above).
tools/words/make_words.sh --fetch

if [ "${TU_LINUX_ONLY:-0}" != 1 ]; then
  tools/deps/build_win64.sh
  # The browser test's libraries, exactly as the lock file pins them (each checked against its
  # integrity hash), from the registry npm is configured with. No install scripts run: nothing
  # downloads a browser; the test drives the Chromium installed above.
  web_test=tests/web
  lock_sum=$(sha256sum "$web_test/package-lock.json" | cut -d' ' -f1)
  if [ "$(cat "$web_test/node_modules/.lock-sha256" 2>/dev/null)" != "$lock_sum" ]; then
    echo "setup: installing the browser test's npm packages"
    (cd "$web_test" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    echo "$lock_sum" >"$web_test/node_modules/.lock-sha256"
  fi
fi
