#!/usr/bin/env bash
# Smoke test of Rockburst: runs the real program in a window under Xvfb, from
# a copy of its folder in a temporary arcade (so the real arcade's settings
# and score files are never touched), checks that a screenshot of the splash
# and one of play are not blank, quits with Escape and checks the files the
# game writes at exit.
# Usage: rockburst.sh ARCADE_DIR
set -euo pipefail
# The game must open a real window under Xvfb, whatever video driver the
# test run asks the headless tests to use.
unset SDL_VIDEODRIVER

arcade=${1:?usage: rockburst.sh ARCADE_DIR}
[ -x "$arcade/Rockburst/Rockburst" ] || { echo "no $arcade/Rockburst/Rockburst" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/rockburst-smoke-XXXXXX")
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The temporary arcade: Config/settings.cfg and Rockburst/ with the program and
# a copy of its data folder (without any score or 3D-mode file).
mkdir -p "$work/arcade/Config" "$work/arcade/Rockburst/data"
cp "$arcade/Rockburst/Rockburst" "$work/arcade/Rockburst/"
if [ -d "$arcade/Rockburst/data" ]; then
    find "$arcade/Rockburst/data" -maxdepth 1 -type f ! -iname hiscore.dat ! -iname anaglyph3d.dat \
        -exec cp {} "$work/arcade/Rockburst/data/" \;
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
(cd "$work" && SDL_AUDIODRIVER=dummy exec "$work/arcade/Rockburst/Rockburst" >"$work/game.log" 2>&1) &
game_pid=$!

game_window() { xwininfo -root -tree 2>/dev/null | awk '/Rockburst/ && / 640x480\+/ {print $1; exit}'; }
window=""
for _ in $(seq 120); do
    kill -0 "$game_pid" 2>/dev/null || { echo "Rockburst ended early" >&2; cat "$work/game.log" >&2; exit 1; }
    window=$(game_window)
    [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || { echo "no Rockburst window appeared" >&2; cat "$work/game.log" >&2; exit 1; }
xdotool windowfocus "$window" 2>/dev/null || true
# Look at the screen until the splash shows (a sanitizer build on a busy
# machine takes a while to load its pictures and font).
colours=1
for _ in $(seq 60); do
    sleep 1
    import -window root "$work/shot.png"
    colours=$(convert "$work/shot.png" -format '%k' info:)
    [ "$colours" -ge 2 ] && break
done
[ -n "${ROCKBURST_SMOKE_SHOT:-}" ] && cp "$work/shot.png" "$ROCKBURST_SMOKE_SHOT"
echo "screenshot colours: $colours"
if [ "$colours" -lt 2 ]; then
    echo "the screen is blank" >&2
    exit 1
fi

# Space ends the splash; "Start Game" starts play; the ship turns, thrusts
# and fires for a moment; Escape pauses.
xdotool key --clearmodifiers space 2>/dev/null || true
sleep 1
xdotool mousemove --window "$window" 320 215 click 1 2>/dev/null || true
sleep 0.5
xdotool keydown Left keydown Up 2>/dev/null || true
for _ in $(seq 6); do xdotool key Control_L 2>/dev/null || true; sleep 0.2; done
xdotool keyup Left keyup Up 2>/dev/null || true
sleep 1
import -window root "$work/play.png"
[ -n "${ROCKBURST_SMOKE_PLAY_SHOT:-}" ] && cp "$work/play.png" "$ROCKBURST_SMOKE_PLAY_SHOT"
colours=$(convert "$work/play.png" -format '%k' info:)
echo "play screenshot colours: $colours"
[ "$colours" -ge 2 ] || { echo "the play screen is blank" >&2; exit 1; }

# Escape pauses play, then quits from the menu.
xdotool mousemove --window "$window" 320 240 2>/dev/null || true
for _ in $(seq 10); do
    kill -0 "$game_pid" 2>/dev/null || break
    xdotool windowfocus "$window" 2>/dev/null || true
    xdotool key --clearmodifiers Escape 2>/dev/null || true
    sleep 1
done
if kill -0 "$game_pid" 2>/dev/null; then
    echo "Rockburst did not quit on Escape" >&2
    exit 1
fi
wait "$game_pid" && status=0 || status=$?
game_pid=""
[ "$status" -eq 0 ] || { echo "Rockburst exited with $status" >&2; cat "$work/game.log" >&2; exit 1; }

# At exit the game writes its best score (4 bytes) and its 3D mode (4 bytes).
size() { stat -c %s "$1" 2>/dev/null || echo 0; }
[ "$(size "$work/arcade/Rockburst/data/hiscore.dat")" -eq 4 ] || { echo "hiscore.dat missing or not 4 bytes" >&2; exit 1; }
mode_file=$(find "$work/arcade/Rockburst" -maxdepth 2 -iname anaglyph3d.dat | head -n1)
[ -n "$mode_file" ] && [ "$(size "$mode_file")" -eq 4 ] || { echo "anaglyph3d.dat missing or not 4 bytes" >&2; exit 1; }
echo "Rockburst smoke test passed"
