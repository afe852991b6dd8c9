#!/usr/bin/env bash
# Smoke test of Skyraid: runs the real program in a window under Xvfb, from a
# copy of its folder in a temporary arcade (so the real arcade's settings and
# score files are never touched), checks that a screenshot is not blank, quits
# with Escape and checks the files the game writes at exit.
# Usage: skyraid.sh ARCADE_DIR
set -euo pipefail
# The game must open a real window under Xvfb, whatever video driver the
# test run asks the headless tests to use.
unset SDL_VIDEODRIVER

arcade=${1:?usage: skyraid.sh ARCADE_DIR}
[ -x "$arcade/Skyraid/Skyraid" ] || { echo "no $arcade/Skyraid/Skyraid" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/skyraid-smoke-XXXXXX")
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The temporary arcade: Config/settings.cfg and Skyraid/ with the program and
# a copy of its data folder (without any score or 3D-mode file).
mkdir -p "$work/arcade/Config" "$work/arcade/Skyraid/data"
cp "$arcade/Skyraid/Skyraid" "$work/arcade/Skyraid/"
if [ -d "$arcade/Skyraid/data" ]; then
    find "$arcade/Skyraid/data" -maxdepth 1 -type f ! -iname hiscore.dat ! -iname anaglyph3d.dat \
        -exec cp {} "$work/arcade/Skyraid/data/" \;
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
(cd "$work" && SDL_AUDIODRIVER=dummy exec "$work/arcade/Skyraid/Skyraid" >"$work/game.log" 2>&1) &
game_pid=$!

game_window() { xwininfo -root -tree 2>/dev/null | awk '/Skyraid/ && / 640x480\+/ {print $1; exit}'; }
window=""
for _ in $(seq 120); do
    kill -0 "$game_pid" 2>/dev/null || { echo "Skyraid ended early" >&2; cat "$work/game.log" >&2; exit 1; }
    window=$(game_window)
    [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || { echo "no Skyraid window appeared" >&2; cat "$work/game.log" >&2; exit 1; }
xdotool windowfocus "$window" 2>/dev/null || true
# Let the splash run a while, then look at the screen.
# On a busy machine (or in a sanitizer build) the first frames may take a
# while: look again until the screen shows something, for up to 30 seconds.
sleep 3
colours=0
for _ in $(seq 28); do
    import -window root "$work/shot.png" 2>/dev/null || true
    colours=$(convert "$work/shot.png" -format '%k' info: 2>/dev/null || echo 0)
    [ "$colours" -ge 2 ] && break
    sleep 1
done
[ -n "${SKYRAID_SMOKE_SHOT:-}" ] && cp "$work/shot.png" "$SKYRAID_SMOKE_SHOT"
echo "screenshot colours: $colours"
if [ "$colours" -lt 2 ]; then
    echo "the screen is blank" >&2
    exit 1
fi

# Escape ends the splash, then quits from the title menu.
xdotool mousemove --window "$window" 320 240 2>/dev/null || true
for _ in $(seq 10); do
    kill -0 "$game_pid" 2>/dev/null || break
    xdotool windowfocus "$window" 2>/dev/null || true
    xdotool key --clearmodifiers Escape 2>/dev/null || true
    sleep 1
done
if kill -0 "$game_pid" 2>/dev/null; then
    echo "Skyraid did not quit on Escape" >&2
    exit 1
fi
wait "$game_pid" && status=0 || status=$?
game_pid=""
[ "$status" -eq 0 ] || { echo "Skyraid exited with $status" >&2; cat "$work/game.log" >&2; exit 1; }

# At exit the game writes its best score (4 bytes) and its 3D mode (4 bytes).
size() { stat -c %s "$1" 2>/dev/null || echo 0; }
[ "$(size "$work/arcade/Skyraid/data/hiscore.dat")" -eq 4 ] || { echo "hiscore.dat missing or not 4 bytes" >&2; exit 1; }
mode_file=$(find "$work/arcade/Skyraid" -maxdepth 2 -iname anaglyph3d.dat | head -n1)
[ -n "$mode_file" ] && [ "$(size "$mode_file")" -eq 4 ] || { echo "anaglyph3d.dat missing or not 4 bytes" >&2; exit 1; }
echo "Skyraid smoke test passed"
