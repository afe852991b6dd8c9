#!/usr/bin/env bash
# Smoke test of the arcade as a whole: the real front-end, in a window under
# Xvfb in a temporary copy of the arcade, starts the real Crawlex with Space;
# Crawlex opens its own window and is quit with Escape; the front-end comes
# back (Crawlex wrote its best score, the front-end made the initials file
# for it) and ends on Escape and OK.
# Usage: arcade_road.sh ARCADE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

arcade=${1:?usage: arcade_road.sh ARCADE_DIR}
[ -x "$arcade/brindle-arcade" ] || { echo "no $arcade/brindle-arcade" >&2; exit 1; }
[ -x "$arcade/Crawlex/Crawlex" ] || { echo "no $arcade/Crawlex/Crawlex" >&2; exit 1; }

smoke_begin arcade-road
copy_program "$arcade" Crawlex
start_frontend "$arcade"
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
    alive || { echo "the front-end ended while starting Crawlex" >&2; cat "$work/program.log" >&2; exit 1; }
    game=$(window_of "Crawlex")
    [ -n "$game" ] && break
    box=$(box_of "Crawlex")
    [ -n "$box" ] && answer_box "$box"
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
alive || { echo "the front-end ended with the game" >&2; cat "$work/program.log" >&2; exit 1; }

# Crawlex wrote its best score at exit; the front-end's rescan gave it an
# initials file.
for _ in $(seq 20); do
    [ -f "$work/arcade/Crawlex/data/initials.dat" ] && break
    sleep 0.5
done
[ "$(size "$work/arcade/Crawlex/data/hiscore.dat")" -eq 4 ] || { echo "Crawlex wrote no best score" >&2; exit 1; }
[ "$(cat "$work/arcade/Crawlex/data/initials.dat")" = $'???\r' ] || { echo "no initials file after the rescan" >&2; exit 1; }

# The front-end is back: it ends on Escape and OK.
sleep 1
quit_frontend
echo "arcade road smoke test passed"
