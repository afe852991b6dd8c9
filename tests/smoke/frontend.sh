#!/usr/bin/env bash
# Smoke test of the front-end, brindle-arcade: runs the real program in a
# window under Xvfb, in a temporary copy of the arcade (its Config sounds and
# the Crawlex folder, no settings file), checks that the console shows on a
# screenshot, asks to quit with Escape, answers OK in the question box, and
# checks the exit code and the settings file written at exit.
# Usage: frontend.sh ARCADE_DIR
set -euo pipefail
# The program must open a real window under Xvfb, whatever video driver the
# test run asks the headless tests to use.
unset SDL_VIDEODRIVER

arcade=${1:?usage: frontend.sh ARCADE_DIR}
[ -x "$arcade/brindle-arcade" ] || { echo "no $arcade/brindle-arcade" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/frontend-smoke-XXXXXX")
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/arcade/Config"
cp "$arcade/brindle-arcade" "$work/arcade/"
find "$arcade/Config" -maxdepth 1 -type f ! -iname settings.cfg ! -iname 'back*.png' -exec cp {} "$work/arcade/Config/" \;
if [ -d "$arcade/Crawlex" ]; then
    mkdir -p "$work/arcade/Crawlex/data"
    cp "$arcade/Crawlex/Crawlex" "$work/arcade/Crawlex/" 2>/dev/null || true
    find "$arcade/Crawlex/data" -maxdepth 1 -type f ! -iname hiscore.dat ! -iname initials.dat ! -iname anaglyph3d.dat \
        -exec cp {} "$work/arcade/Crawlex/data/" \;
fi

Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

printf 'leak:libdbus\nleak:libX11\n' >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
(cd "$work" && SDL_AUDIODRIVER=dummy exec "$work/arcade/brindle-arcade" >"$work/app.log" 2>&1) &
app_pid=$!

title="Brindle Arcade - v1.19"
app_window() { xwininfo -root -tree 2>/dev/null | awk -v t="\"$title\":" 'index($0, t) && / 640x480\+/ {print $1; exit}'; }
window=""
for _ in $(seq 120); do
    kill -0 "$app_pid" 2>/dev/null || { echo "the front-end ended early" >&2; cat "$work/app.log" >&2; exit 1; }
    window=$(app_window)
    [ -n "$window" ] && break
    sleep 0.25
done
[ -n "$window" ] || { echo "no front-end window appeared" >&2; exit 1; }
xdotool windowfocus "$window" 2>/dev/null || true

# The splash takes about eight seconds and the console's zoom one more; a
# click skips each of them. Click and look until the console shows (a slow,
# sanitized build under load takes a while to start).
colours=0
for _ in $(seq 60); do
    kill -0 "$app_pid" 2>/dev/null || { echo "the front-end ended early" >&2; cat "$work/app.log" >&2; exit 1; }
    xdotool mousemove --window "$window" 320 60 click 1 2>/dev/null || true
    sleep 1
    import -window root "$work/shot.png"
    colours=$(convert "$work/shot.png" -format '%k' info:)
    [ "$colours" -ge 200 ] && break
done
[ -n "${FRONTEND_SMOKE_SHOT:-}" ] && cp "$work/shot.png" "$FRONTEND_SMOKE_SHOT"
echo "screenshot colours: $colours"
if [ "$colours" -lt 200 ]; then
    echo "the screen does not show the console" >&2
    exit 1
fi

# Escape asks "Exit Brindle Arcade?"; Return answers OK; the console zooms
# out and the program ends.
for _ in $(seq 30); do
    kill -0 "$app_pid" 2>/dev/null || break
    box=$(xwininfo -root -tree 2>/dev/null | awk -v t="\"$title\":" 'index($0, t) && !/ 640x480\+/ {print $1; exit}')
    if [ -n "$box" ]; then
        xdotool windowfocus "$box" 2>/dev/null || true
        xdotool key --window "$box" Return 2>/dev/null || true
    else
        xdotool windowfocus "$window" 2>/dev/null || true
        xdotool key --clearmodifiers Escape 2>/dev/null || true
    fi
    sleep 1
done
if kill -0 "$app_pid" 2>/dev/null; then
    echo "the front-end did not quit on Escape and OK" >&2
    exit 1
fi
wait "$app_pid" && status=0 || status=$?
app_pid=""
[ "$status" -eq 0 ] || { echo "the front-end exited with $status" >&2; cat "$work/app.log" >&2; exit 1; }
grep -q "Exit Brindle Arcade?" "$work/app.log" && { echo "the question box was not shown" >&2; exit 1; }

size=$(stat -c %s "$work/arcade/Config/settings.cfg" 2>/dev/null || echo 0)
[ "$size" -eq 72 ] || { echo "Config/settings.cfg missing or not 72 bytes" >&2; exit 1; }
echo "front-end smoke test passed"
