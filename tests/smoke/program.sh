#!/usr/bin/env bash
# Smoke test of one game: runs it in a window under Xvfb, from a copy of its
# folder in a temporary arcade (so the real arcade's settings and score files
# are never touched), checks that a screenshot is not blank, optionally plays
# a moment and checks that screen too, quits with Escape and checks the files
# the game writes at exit.
#
# Usage: program.sh ARCADE_DIR PROGRAM [--play FILE] [--expect FILE=BYTES]...
#   PROGRAM        the folder and file name, e.g. Crawlex (ARCADE_DIR/Crawlex/Crawlex),
#                  also a word of its window title
#   --play FILE    a bash file of xdotool steps run once the game shows
#                  ($window is its window); a screenshot after it must not be blank
#   --expect F=N   after the exit, PROGRAM/F (any case) exists with N bytes
# SMOKE_SHOT=file and SMOKE_PLAY_SHOT=file keep the screenshots.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

usage="usage: program.sh ARCADE_DIR PROGRAM [--play FILE] [--expect FILE=BYTES]..."
arcade=${1:?$usage}
name=${2:?$usage}
shift 2
play=""
expects=()
while [ $# -gt 0 ]; do
    case $1 in
        --play) play=${2:?$usage}; shift 2 ;;
        --expect) expects+=("${2:?$usage}"); shift 2 ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
done
[ -x "$arcade/$name/$name" ] || { echo "no $arcade/$name/$name" >&2; exit 1; }

smoke_begin "$name"
copy_program "$arcade" "$name"
write_window_settings
start_xvfb
run_program "$work/arcade/$name/$name"

wait_for_window "$name" "$name"

# Without a window manager nothing gives the game the focus back after the
# notice; an unfocused game stands still, as it should. Look at the screen
# until the game has drawn something (a loaded machine or a sanitizer build
# may take a while to show the first frame).
colours=0
for _ in $(seq 30); do
    xdotool windowfocus "$window" 2>/dev/null || true
    sleep 1
    colours=$(colours_on_screen "$work/shot.png")
    [ "$colours" -ge 2 ] && break
    alive || ended_early "$name"
done
[ -n "${SMOKE_SHOT:-}" ] && cp "$work/shot.png" "$SMOKE_SHOT"
echo "screenshot colours: $colours"
[ "$colours" -ge 2 ] || { echo "the screen is blank" >&2; exit 1; }

if [ -n "$play" ]; then
    source "$play"
    colours=$(colours_on_screen "$work/play.png")
    [ -n "${SMOKE_PLAY_SHOT:-}" ] && cp "$work/play.png" "$SMOKE_PLAY_SHOT"
    echo "play screenshot colours: $colours"
    [ "$colours" -ge 2 ] || { echo "the play screen is blank" >&2; exit 1; }
    alive || ended_early "$name"
fi

# Escape ends a game's splash or pauses its play, then quits from its menu.
xdotool mousemove --window "$window" 320 240 2>/dev/null || true
for _ in $(seq 10); do
    alive || break
    xdotool windowfocus "$window" 2>/dev/null || true
    xdotool key --clearmodifiers Escape 2>/dev/null || true
    sleep 1
done
if alive; then
    echo "$name did not quit on Escape" >&2
    exit 1
fi
wait "$program_pid" && status=0 || status=$?
program_pid=""
[ "$status" -eq 0 ] || { echo "$name exited with $status" >&2; cat "$work/program.log" >&2; exit 1; }

# The files written at exit, found without regard to case.
for e in "${expects[@]}"; do
    file=${e%=*}
    bytes=${e##*=}
    found=$(find "$work/arcade/$name" -ipath "$work/arcade/$name/$file" | head -n1)
    [ -n "$found" ] && [ "$(size "$found")" -eq "$bytes" ] || { echo "$file missing or not $bytes bytes" >&2; exit 1; }
done
echo "$name smoke test passed"
