#!/usr/bin/env bash
# Smoke test of a game's saves on a full disk: Rockburst's data folder is a
# small tmpfs filled to its last byte, mounted in a mount namespace of this
# script's own (root may write where permission bits forbid it, but not on a
# full disk; nothing outside the namespace sees the mount). Quit by the
# player (Escape from its title), the game must show a warning box and end
# with exit code 2; closed by SIGTERM, it must show no box and end with exit
# code 2 as well. Each time standard error names both files it could not
# save, and neither file is there afterwards.
# Usage: save_failure.sh ARCADE_DIR
set -euo pipefail
# A user other than root mounts in a user namespace of its own, where the
# system allows one.
if [ -z "${BRINDLE_SMOKE_OWN_MOUNTS:-}" ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
    BRINDLE_SMOKE_OWN_MOUNTS=1 exec unshare --mount --propagation private "${as_root[@]}" bash "$0" "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

arcade=${1:?usage: save_failure.sh ARCADE_DIR}
[ -x "$arcade/Rockburst/Rockburst" ] || { echo "no $arcade/Rockburst/Rockburst" >&2; exit 1; }

smoke_begin save-failure
copy_program "$arcade" Rockburst
write_window_settings
data=$work/arcade/Rockburst/data
mv "$data" "$work/data-files"
mkdir "$data"
trap 'umount "$data" 2>/dev/null || true; smoke_cleanup' EXIT
mount -t tmpfs -o size=$(($(du -sk "$work/data-files" | cut -f1) + 256))k tmpfs "$data"
cp -a "$work/data-files/." "$data/"
# Every free byte taken (dd ends on "No space left on device").
dd if=/dev/zero of="$data/filler" bs=4096 2>/dev/null || true
if (echo x >"$data/probe") 2>/dev/null; then
    echo "the data folder's tmpfs is not full" >&2
    exit 1
fi
rm -f "$data/probe"
start_xvfb

# expect_told HOW: a line for each file on standard error, neither file
# written, no temporary file left.
expect_told() {
    local f
    for f in anaglyph3d.dat hiscore.dat; do
        grep -F -x -q "Rockburst 3D: Rockburst/data/$f was not saved: No space left on device" "$work/program.log" ||
            { echo "$1: standard error does not name data/$f:" >&2; cat "$work/program.log" >&2; exit 1; }
        [ ! -e "$data/$f" ] || { echo "$1: data/$f was written" >&2; exit 1; }
    done
    if ls -A "$data" | grep -q '^\.brindle-'; then
        echo "$1: a temporary file was left" >&2
        exit 1
    fi
}
# start_game: Rockburst in its window, its first frame drawn.
start_game() {
    run_program "$work/arcade/Rockburst/Rockburst"
    wait_for_window Rockburst "Rockburst"
    wait_until 'xdotool windowfocus "$window" 2>/dev/null; [ "$(colours_on_screen "$work/shot.png")" -ge 2 ]' \
        "Rockburst's first frame"
}

# The player's quit: Escape ends the splash, then quits from the title; the
# box must come, and the game waits for it.
start_game
box=""
until=$((SECONDS + window_wait))
while [ -z "$box" ] && [ $SECONDS -lt $until ]; do
    alive || ended_early "Rockburst, quit on a full disk,"
    xdotool windowfocus "$window" 2>/dev/null || true
    xdotool key --clearmodifiers Escape 2>/dev/null || true
    sleep 1
    box=$(box_of Rockburst)
done
[ -n "$box" ] || { echo "no box after the quit on a full disk" >&2; cat "$work/program.log" >&2; exit 1; }
import -window root "$work/box.png" 2>/dev/null || true
[ -n "${SMOKE_SHOT:-}" ] && cp "$work/box.png" "$SMOKE_SHOT"
alive || { echo "Rockburst ended without waiting for its box" >&2; exit 1; }
answer_box "$box"
expect_exit 2 "Rockburst, quit on a full disk,"
expect_told "the player's quit"
echo "the player's quit showed the box and ended with exit code 2"

# A close by SIGTERM (a logout): no box, the lines and the status.
start_game
kill -TERM "$program_pid"
expect_exit 2 "Rockburst, closed by SIGTERM on a full disk,"
expect_told "SIGTERM"
echo "SIGTERM gave the lines and exit code 2"
echo "save-failure smoke test passed"
