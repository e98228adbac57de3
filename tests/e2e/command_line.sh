#!/usr/bin/env bash
# The real executable's command line and data lookup, headless: --help, --version and bad
# arguments answer without starting the game; the game starts from any folder, finds its data
# beside itself, through TARNAVEL_UMBRANE_DATA, or in the current folder as the last place.
#   command_line.sh <path of tarnavel-umbrane> <screenshot folder (unused)>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/wait.sh"
exe=$(readlink -f "$1")
run_dir=$(dirname "$exe")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home USERPROFILE=$work/home SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME TARNAVEL_UMBRANE_DATA
mkdir -p "$HOME"

# Runs the game in the background until it ends by itself or takes SIGINT as a quit (then sends
# it: the game quits once it is running), and gives its exit status; what it printed is in
# $work/said.
run_a_while() {
  set -m
  "$@" >"$work/said" 2>&1 & local pid=$!
  ended_or_listening() { ! kill -0 "$pid" 2>/dev/null || catches_signal "$pid" 2; }
  wait_until 20 "the game neither ended nor took SIGINT: $*" ended_or_listening
  kill -INT "$pid" 2>/dev/null || true
  local status=0
  wait "$pid" || status=$?
  set +m
  return "$status"
}

cd /
status=0; "$exe" --help >"$work/help" 2>"$work/help-err" || status=$?
[ "$status" = 0 ] || fail "--help gave status $status"
[ ! -s "$work/help-err" ] || fail "--help wrote to stderr: $(cat "$work/help-err")"
grep -q '^Usage: tarnavel-umbrane ' "$work/help" || fail "--help shows no usage line"
grep -qF "Saves: $HOME/.local/share/tarnavel-umbrane/" "$work/help" || fail "--help does not name the save folder"
grep -qF -- "--fullscreen" "$work/help" || fail "--help does not list --fullscreen"
[ ! -e "$HOME/.local" ] || fail "--help made the save folder"

version=$("$exe" --version) || fail "--version gave status $?"
[[ "$version" =~ ^tarnavel-umbrane\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version says '$version'"

for bad in --bogus -x extra; do
  status=0; "$exe" "$bad" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 2 ] || fail "'$bad' gave status $status, not 2"
  grep -qF "'$bad'" "$work/err" || fail "'$bad': the message does not name it: $(cat "$work/err")"
  grep -qF -- "--help" "$work/err" || fail "'$bad': the message does not point at --help"
  [ ! -s "$work/out" ] || fail "'$bad' wrote to stdout"
done

# From the root folder: the data is found beside the executable.
run_a_while "$exe" || fail "started from / the game ended with status $? ($(cat "$work/said"))"

# An override that does not hold the data is refused, naming it.
status=0; TARNAVEL_UMBRANE_DATA=$work/nothing-here run_a_while "$exe" || status=$?
[ "$status" = 1 ] || fail "a wrong TARNAVEL_UMBRANE_DATA gave status $status, not 1"
grep -qF "$work/nothing-here" "$work/said" || fail "the refusal does not name the folder: $(cat "$work/said")"

# The executable alone in a folder: the override finds the data, then the current folder does.
mkdir "$work/alone"
cp "$exe" "$work/alone/"
TARNAVEL_UMBRANE_DATA=$run_dir run_a_while "$work/alone/tarnavel-umbrane" ||
  fail "with TARNAVEL_UMBRANE_DATA the game ended with status $? ($(cat "$work/said"))"
(cd "$run_dir" && run_a_while "$work/alone/tarnavel-umbrane") ||
  fail "started in the data folder the game ended with status $? ($(cat "$work/said"))"
status=0; (cd "$work" && run_a_while "$work/alone/tarnavel-umbrane") || status=$?
[ "$status" = 1 ] || fail "with no data anywhere the game gave status $status, not 1"
grep -qF "main_menu.xml" "$work/said" || fail "with no data the message does not say what is missing"
echo "command line and data lookup: all cases as expected"
