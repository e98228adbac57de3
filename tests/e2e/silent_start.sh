#!/usr/bin/env bash
# Without an audio device the game starts, plays and exits with 0, saying so once on stderr.
#   silent_start.sh <path of tarnavel-umbrane> <screenshot folder>
shots=$2 shot_prefix=e2e-silent-
source "$(dirname "$(readlink -f "$0")")/../support/x_session.sh"
exe=$(readlink -f "$1")
export SDL_AUDIODRIVER=nonexistent
game_profile
x_start 1280x720
game_start "$exe"

play_a_step_and_exit        # the switcher's sound is skipped
[ "$status" = 0 ] || fail "Exit ended the game with status $status: $(cat "$game_err")"
echo "stderr: $(cat "$game_err")"
warnings=$(grep -c '^warning: no sound' "$game_err" || true)
[ "$warnings" = 1 ] || fail "expected one warning about the sound, got $warnings"
