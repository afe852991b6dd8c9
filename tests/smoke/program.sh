#!/usr/bin/env bash
# Smoke test of one program: runs it in a window under Xvfb, from a copy of
# its folder in a temporary arcade (so the real arcade's settings and score
# files are never touched), checks that a screenshot is not blank, quits with
# Escape (answering a question box with Return) and checks the files the
# program writes at exit.
#
# Usage: program.sh ARCADE_DIR PROGRAM [--title WORD] [--expect FILE=BYTES]...
#   PROGRAM        the folder and file name, e.g. Crawlex (ARCADE_DIR/Crawlex/Crawlex)
#   --title WORD   a word of the window title (default: PROGRAM)
#   --expect F=N   after the exit, PROGRAM/F (any case) exists with N bytes
# SMOKE_SHOT=file keeps the screenshot.
set -euo pipefail
# The program must open a real window under Xvfb, whatever video driver the
# test run asks the headless tests to use.
unset SDL_VIDEODRIVER

usage="usage: program.sh ARCADE_DIR PROGRAM [--title WORD] [--expect FILE=BYTES]..."
arcade=${1:?$usage}
name=${2:?$usage}
shift 2
title=$name
expects=()
while [ $# -gt 0 ]; do
    case $1 in
        --title) title=${2:?$usage}; shift 2 ;;
        --expect) expects+=("${2:?$usage}"); shift 2 ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
done
[ -x "$arcade/$name/$name" ] || { echo "no $arcade/$name/$name" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/smoke-$name-XXXXXX")
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The temporary arcade: Config/settings.cfg and the program's folder with the
# program and a copy of its data folder (without any score or 3D-mode file).
mkdir -p "$work/arcade/Config" "$work/arcade/$name/data"
cp "$arcade/$name/$name" "$work/arcade/$name/"
if [ -d "$arcade/$name/data" ]; then
    find "$arcade/$name/data" -maxdepth 1 -type f ! -iname hiscore.dat ! -iname anaglyph3d.dat \
        -exec cp {} "$work/arcade/$name/data/" \;
fi
# Settings: 18 little-endian 32-bit integers; field 3 = 1 asks for a window,
# fields 9-16 the default pad calibration, field 17 the 32-bit depth code.
python3 - "$work/arcade/Config/settings.cfg" <<'PY'
import struct, sys
fields = [0, 0, 1, 0, 10, 10, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 1, 255]
open(sys.argv[1], "wb").write(struct.pack("<18i", *fields))
PY

# Xvfb on a display it picks itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# In sanitizer builds, leaks inside the desktop's own libraries (D-Bus, X)
# are not ours to mend.
printf 'leak:libdbus\nleak:libX11\n' >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
(cd "$work" && SDL_AUDIODRIVER=dummy exec "$work/arcade/$name/$name" >"$work/game.log" 2>&1) &
game_pid=$!

# A program may first show a notice box (Crawlex with fewer than two pads);
# OK it (Return on the box under the pointer) until the 640x480 window is
# there.
game_window() { xwininfo -root -tree 2>/dev/null | awk -v t="$title" 'index($0, t) && / 640x480\+/ {print $1; exit}'; }
window=""
for _ in $(seq 40); do
    kill -0 "$game_pid" 2>/dev/null || { echo "$name ended early" >&2; cat "$work/game.log" >&2; exit 1; }
    window=$(game_window)
    [ -n "$window" ] && break
    box=$(xwininfo -root -tree 2>/dev/null | awk -v t="$title" 'index($0, t) {print $1; exit}')
    if [ -n "$box" ]; then
        xdotool mousemove --window "$box" 20 20 2>/dev/null || true
        xdotool key Return 2>/dev/null || true
    fi
    sleep 0.5
done
[ -n "$window" ] || { echo "no $name window appeared" >&2; cat "$work/game.log" >&2; exit 1; }
# Without a window manager nothing gives the game the focus back after the
# notice; an unfocused game stands still, as it should.
xdotool windowfocus "$window" 2>/dev/null || true
# Look at the screen until the program has drawn something (a loaded
# machine or a sanitizer build may take a while to show the first frame).
colours=0
for _ in $(seq 30); do
    xdotool windowfocus "$window" 2>/dev/null || true
    sleep 1
    import -window root "$work/shot.png" 2>/dev/null || true
    colours=$(convert "$work/shot.png" -format '%k' info: 2>/dev/null || echo 0)
    [ "$colours" -ge 2 ] && break
    kill -0 "$game_pid" 2>/dev/null || { echo "$name ended early" >&2; cat "$work/game.log" >&2; exit 1; }
done
[ -n "${SMOKE_SHOT:-}" ] && cp "$work/shot.png" "$SMOKE_SHOT"
echo "screenshot colours: $colours"
if [ "$colours" -lt 2 ]; then
    echo "the screen is blank" >&2
    exit 1
fi

# Escape ends a game's splash, then quits from its title menu; a question
# box (the front-end's exit question) is answered with Return.
xdotool mousemove --window "$window" 320 240 2>/dev/null || true
for _ in $(seq 10); do
    kill -0 "$game_pid" 2>/dev/null || break
    box=$(xwininfo -root -tree 2>/dev/null | awk -v t="$title" 'index($0, t) && !/ 640x480\+/ {print $1; exit}')
    if [ -n "$box" ]; then
        xdotool mousemove --window "$box" 20 20 2>/dev/null || true
        xdotool key Return 2>/dev/null || true
    else
        xdotool windowfocus "$window" 2>/dev/null || true
        xdotool key --clearmodifiers Escape 2>/dev/null || true
    fi
    sleep 1
done
if kill -0 "$game_pid" 2>/dev/null; then
    echo "$name did not quit on Escape" >&2
    exit 1
fi
wait "$game_pid" && status=0 || status=$?
game_pid=""
[ "$status" -eq 0 ] || { echo "$name exited with $status" >&2; cat "$work/game.log" >&2; exit 1; }

# The files written at exit, found without regard to case.
size() { stat -c %s "$1" 2>/dev/null || echo 0; }
for e in "${expects[@]}"; do
    file=${e%=*}
    bytes=${e##*=}
    found=$(find "$work/arcade/$name" -ipath "$work/arcade/$name/$file" | head -n1)
    [ -n "$found" ] && [ "$(size "$found")" -eq "$bytes" ] || { echo "$file missing or not $bytes bytes" >&2; exit 1; }
done
echo "$name smoke test passed"
