#!/usr/bin/env bash
# Smoke test of the front-end, brindle-arcade: runs the real program in a
# window under Xvfb, in a temporary copy of the arcade (its Config sounds and
# the Crawlex folder, no settings file), checks that the console shows on a
# screenshot, asks to quit with Escape, answers OK in the question box, and
# checks the exit code and the settings file written at exit.
# Usage: frontend.sh ARCADE_DIR     (SMOKE_SHOT=file keeps the screenshot)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

arcade=${1:?usage: frontend.sh ARCADE_DIR}
[ -x "$arcade/brindle-arcade" ] || { echo "no $arcade/brindle-arcade" >&2; exit 1; }

smoke_begin frontend
[ -d "$arcade/Crawlex" ] && copy_program "$arcade" Crawlex
start_frontend "$arcade"

# The splash takes about eight seconds and the console's zoom one more; a
# click skips each of them. Click and look until the console shows (a slow,
# sanitized build under load takes a while to start).
colours=0
for _ in $(seq 60); do
    alive || ended_early "the front-end"
    xdotool mousemove --window "$window" 320 60 click 1 2>/dev/null || true
    sleep 1
    colours=$(colours_on_screen "$work/shot.png")
    [ "$colours" -ge 200 ] && break
done
[ -n "${SMOKE_SHOT:-}" ] && cp "$work/shot.png" "$SMOKE_SHOT"
echo "screenshot colours: $colours"
[ "$colours" -ge 200 ] || { echo "the screen does not show the console" >&2; exit 1; }

quit_frontend
# Without a way to show it, the question would have gone to the log.
if grep -q "Exit Brindle Arcade?" "$work/program.log"; then
    echo "the question box was not shown" >&2
    exit 1
fi

[ "$(size "$work/arcade/Config/settings.cfg")" -eq 72 ] || { echo "Config/settings.cfg missing or not 72 bytes" >&2; exit 1; }
echo "front-end smoke test passed"
