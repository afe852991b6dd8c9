#!/usr/bin/env bash
# Smoke test of a sound device whose open never returns: each program (the
# front-end and the three games) runs in a window under Xvfb with SDL's disk
# audio driver writing to a FIFO that no one reads, so the device's open
# blocks for good. The program plays on silently; asked to close (SIGTERM,
# the close request), it must end by itself with exit code 0 and the files
# of its exit written: the front-end its settings (here from 68 bytes to
# 72), a game its best score and 3D mode.
# Usage: stuck_sound.sh ARCADE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

arcade=${1:?usage: stuck_sound.sh ARCADE_DIR}
check_arcade "$arcade"

smoke_begin stuck-sound
for g in "${games[@]}"; do copy_program "$arcade" "$g"; done
copy_frontend "$arcade"
# Games in a window; the file cut short by its last field, so that the
# front-end's save at its exit shows as a whole file.
write_window_settings
truncate -s 68 "$work/arcade/Config/settings.cfg"
mkfifo "$work/sound.fifo"
start_xvfb

# start PROGRAM: as run_program, with the disk audio driver on the FIFO.
start() {
    (cd "$work" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.fifo" \
        exec "$work/arcade/$1" >"$work/program.log" 2>&1) &
    program_pid=$!
}
# close NAME: SIGTERM, then the program must end by itself with exit code 0.
close() {
    kill -TERM "$program_pid"
    expect_exit 0 "$1, asked to close,"
}
expect_size() {  # FILE BYTES
    [ "$(size "$1")" -eq "$2" ] || { echo "${1#$work/arcade/} missing or not $2 bytes" >&2; exit 1; }
}

# The front-end: a close during its logo ends it without its exit sequence,
# so the console must show first (a click skips the logo and the zoom).
start brindle-arcade
wait_for_window "$frontend_title" "the front-end"
wait_until 'xdotool mousemove --window "$window" 320 60 click 1 2>/dev/null;
            [ "$(colours_on_screen "$work/shot.png")" -ge 200 ]' "the front-end's console"
close "the front-end"
expect_size "$work/arcade/Config/settings.cfg" 72
echo "the front-end ended with its settings saved"

for g in "${games[@]}"; do
    start "$g/$g"
    wait_for_window "$g" "$g"
    wait_until 'xdotool windowfocus "$window" 2>/dev/null; [ "$(colours_on_screen "$work/shot.png")" -ge 2 ]' "$g's first frame"
    close "$g"
    expect_size "$work/arcade/$g/data/hiscore.dat" 4
    [ "$g" = Crawlex ] && expect_size "$work/arcade/$g/data/anaglyph3d.dat" 8 ||
        expect_size "$work/arcade/$g/data/anaglyph3d.dat" 4
    echo "$g ended with its best score and 3D mode saved"
done
echo "stuck-sound smoke test passed"
