#!/bin/sh
# Regenerates the game's four sound effects in data/ as OGG Vorbis files.
# Needs sox with its Vorbis format handler (Debian: sox, libsox-fmt-all).
#
# Each sound is a sum of sine partials, each with its own exponential decay,
# plus for the ticks a very short burst of filtered noise. sox runs with -R so
# its noise generator and the Ogg stream serial number are the same every run.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
data="$here/../../data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
raw="-r $rate -c 1 -b 32 -e floating-point"

# partial NAME FREQ_HZ AMPLITUDE DECAY_DB_PER_SECOND
# One sine that fades in over 2 ms, then falls by DECAY dB every second.
# (sox's "l" fade is linear in decibels over 100 dB, so its length sets the rate.)
partial() {
    length=$(awk "BEGIN { printf \"%.4f\", 100 / $4 }")
    sox -R -n $raw "$work/$1.wav" synth "$length" sine "$2" \
        fade h 0.002 fade l 0 "$length" "$length" vol "$3"
}

# burst NAME LENGTH_S HIGHPASS_HZ AMPLITUDE
# A short repeatable noise transient for the attack of a tick.
burst() {
    sox -R -n $raw "$work/$1.wav" synth "$2" whitenoise vol 0.5 \
        highpass "$3" fade l 0 "$2" "$2" vol "$4"
}

# finish OUTPUT LENGTH_S TAIL_S FILES...
# Mixes the parts, cuts them to LENGTH with a gentle TAIL, normalises to -1 dBFS.
finish() {
    out=$1 length=$2 tail=$3
    shift 3
    if [ $# -gt 1 ]; then
        sox -R -m "$@" $raw "$work/mix.wav"
    else
        sox -R "$1" $raw "$work/mix.wav"
    fi
    sox -R "$work/mix.wav" $raw "$work/cut.wav" trim 0 "$length" fade h 0 "$length" "$tail" gain -n -1
    sox -R "$work/cut.wav" -C 6 "$data/$out"
}

mkdir -p "$data"

# Button click: a soft, rounded wooden "tock".
partial c1 620 1.0 320
partial c2 1240 0.35 520
partial c3 1905 0.15 800
burst c4 0.006 1500 0.06
finish impactBell_heavy_003.ogg 0.12 0.04 "$work/c1.wav" "$work/c2.wav" "$work/c3.wav" "$work/c4.wav"

# Letter switch: a crisp, bright metallic tick.
partial s1 3150 1.0 1100
partial s2 5230 0.6 1500
partial s3 7640 0.35 2000
burst s4 0.004 4000 0.5
finish metalClick.ogg 0.07 0.02 "$work/s1.wav" "$work/s2.wav" "$work/s3.wav" "$work/s4.wav"

# Word solved: a bright bell on C6 with inharmonic upper partials that die first.
partial b1 1046.5 1.0 45
partial b2 2093 0.55 60
partial b3 2885 0.35 85
partial b4 4260 0.22 120
partial b5 5650 0.12 170
partial b6 523.25 0.25 55
finish impactBell_heavy_000.ogg 0.85 0.2 "$work/b1.wav" "$work/b2.wav" "$work/b3.wav" "$work/b4.wav" "$work/b5.wav" "$work/b6.wav"

# Game lost: a low bell on G3 with a minor-third partial, which sounds sombre.
partial l1 196 1.0 38
partial l2 98 0.5 30
partial l3 233.1 0.55 45
partial l4 294 0.35 55
partial l5 392 0.4 65
partial l6 588 0.2 90
partial l7 841 0.12 130
finish impactBell_heavy_001.ogg 0.9 0.25 "$work/l1.wav" "$work/l2.wav" "$work/l3.wav" "$work/l4.wav" "$work/l5.wav" "$work/l6.wav" "$work/l7.wav"
