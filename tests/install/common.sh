# Shared by the installation tests: arguments, a scratch folder and the install into it.
# Usage of every test: <script> <build dir> <config> [extra arguments]
set -eu

build_dir=$1
config=${2-}
skip=77

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tu-install-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

require_tool() {
  command -v "$1" >/dev/null 2>&1 || { echo "SKIP: $1 is not installed (apt-get install $2)"; exit $skip; }
}

# Installs the build into <prefix> exactly as a user would; DESTDIR would redirect it, so drop it.
# cmake --install rewrites <build dir>/install_manifest.txt, which a user needs to uninstall a real
# install: keep the test's manifest in the scratch folder and put the user's back.
install_into() {
  log=$scratch/install.log
  manifest=$build_dir/install_manifest.txt
  saved=$scratch/user-manifest.txt
  had_manifest=false
  if [ -e "$manifest" ]; then cp -p "$manifest" "$saved"; had_manifest=true; fi
  status=0
  env -u DESTDIR cmake --install "$build_dir" --prefix "$1" ${config:+--config "$config"} >"$log" 2>&1 || status=$?
  if [ -e "$manifest" ]; then mv "$manifest" "$scratch/install_manifest.txt"; fi
  if $had_manifest; then mv "$saved" "$manifest"; fi
  if [ $status -ne 0 ]; then
    cat "$log" >&2
    fail "cmake --install into $1 failed"
  fi
}

app_id=org.tarnavelumbrane.tarnavel_umbrane
gamedir_rel=share/games/tarnavel-umbrane
docdir_rel=share/doc/tarnavel-umbrane
