#!/usr/bin/env bash
# Smoke test of the arcade as a whole: the real front-end, in a window under
# Xvfb in a temporary copy of the arcade, starts the real Crawlex with Space;
# Crawlex opens its own window and is quit with Escape; the front-end comes
# back (Crawlex wrote its best score, the front-end made the initials file
# for it) and ends on Escape and OK.
# Usage: arcade_road.sh ARCADE_DIR
set -euo pipefail
unset SDL_VIDEODRIVER

arcade=${1:?usage: arcade_road.sh ARCADE_DIR}
[ -x "$arcade/brindle-arcade" ] || { echo "no $arcade/brindle-arcade" >&2; exit 1; }
[ -x "$arcade/Crawlex/Crawlex" ] || { echo "no $arcade/Crawlex/Crawlex" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/arcade-road-XXXXXX")
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/arcade/Config" "$work/arcade/Crawlex/data"
cp "$arcade/brindle-arcade" "$work/arcade/"
find "$arcade/Config" -maxdepth 1 -type f ! -iname settings.cfg ! -iname 'back*.png' -exec cp {} "$work/arcade/Config/" \;
cp "$arcade/Crawlex/Crawlex" "$work/arcade/Crawlex/"
find "$arcade/Crawlex/data" -maxdepth 1 -type f ! -iname hiscore.dat ! -iname initials.dat ! -iname anaglyph3d.dat \
    -exec cp {} "$work/arcade/Crawlex/data/" \;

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
# The 640x480 window of a program whose title contains $1.
window_of() { xwininfo -root -tree 2>/dev/null | awk -v t="$1" 'index($0, t) && / 640x480\+/ {print $1; exit}'; }
# A smaller window (a message box) of such a program.
box_of() { xwininfo -root -tree 2>/dev/null | awk -v t="$1" 'index($0, t) && !/ 640x480\+/ && /\+[0-9]+\+[0-9]+ *$/ {print $1; exit}'; }
alive() { kill -0 "$app_pid" 2>/dev/null; }

window=""
for _ in $(seq 120); do
    alive || { echo "the front-end ended early" >&2; cat "$work/app.log" >&2; exit 1; }
    window=$(window_of "\"$title\":")
    [ -n "$window" ] && break
    sleep 0.25
done
[ -n "$window" ] || { echo "no front-end window appeared" >&2; exit 1; }
xdotool windowfocus "$window" 2>/dev/null || true
# Clicks skip the splash and the console's zoom.
sleep 2
for _ in 1 2 3; do
    xdotool mousemove --window "$window" 320 60 click 1 2>/dev/null || true
    sleep 0.7
done
sleep 1

# Space starts the centred game, Crawlex; it may first show its notice about
# game pads, which Return answers.
xdotool windowfocus "$window" 2>/dev/null || true
xdotool key --clearmodifiers space
game=""
for _ in $(seq 60); do
    alive || { echo "the front-end ended while starting Crawlex" >&2; cat "$work/app.log" >&2; exit 1; }
    game=$(window_of "Crawlex")
    [ -n "$game" ] && break
    box=$(box_of "Crawlex")
    if [ -n "$box" ]; then
        xdotool windowfocus "$box" 2>/dev/null || true
        xdotool key --window "$box" Return 2>/dev/null || true
    fi
    sleep 0.5
done
[ -n "$game" ] || { echo "Crawlex did not start from the front-end" >&2; exit 1; }

# Escape leaves Crawlex's splash, then quits from its title.
for _ in $(seq 12); do
    [ -n "$(window_of "Crawlex")" ] || break
    xdotool windowfocus "$game" 2>/dev/null || true
    xdotool key --clearmodifiers Escape 2>/dev/null || true
    sleep 1
done
[ -z "$(window_of "Crawlex")" ] || { echo "Crawlex did not quit on Escape" >&2; exit 1; }
alive || { echo "the front-end ended with the game" >&2; cat "$work/app.log" >&2; exit 1; }

# Crawlex wrote its best score at exit; the front-end's rescan gave it an
# initials file.
size() { stat -c %s "$1" 2>/dev/null || echo 0; }
for _ in $(seq 20); do
    [ -f "$work/arcade/Crawlex/data/initials.dat" ] && break
    sleep 0.5
done
[ "$(size "$work/arcade/Crawlex/data/hiscore.dat")" -eq 4 ] || { echo "Crawlex wrote no best score" >&2; exit 1; }
[ "$(cat "$work/arcade/Crawlex/data/initials.dat")" = $'???\r' ] || { echo "no initials file after the rescan" >&2; exit 1; }

# The front-end is back: Escape asks to end it, Return answers OK.
sleep 1
for _ in $(seq 10); do
    alive || break
    box=$(box_of "\"$title\":")
    if [ -n "$box" ]; then
        xdotool windowfocus "$box" 2>/dev/null || true
        xdotool key --window "$box" Return 2>/dev/null || true
    else
        xdotool windowfocus "$window" 2>/dev/null || true
        xdotool key --clearmodifiers Escape 2>/dev/null || true
    fi
    sleep 1
done
if alive; then
    echo "the front-end did not quit on Escape and OK" >&2
    exit 1
fi
wait "$app_pid" && status=0 || status=$?
app_pid=""
[ "$status" -eq 0 ] || { echo "the front-end exited with $status" >&2; cat "$work/app.log" >&2; exit 1; }
echo "arcade road smoke test passed"
