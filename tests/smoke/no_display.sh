#!/usr/bin/env bash
# Smoke test of a start with no display: each program (the front-end and the
# three games), started with neither DISPLAY nor WAYLAND_DISPLAY set and no
# video driver named, ends by itself with exit code 1 and one line
# on standard error saying it cannot open a window, and writes no file (the
# front-end not even its missing settings file).
# Usage: no_display.sh ARCADE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

arcade=${1:?usage: no_display.sh ARCADE_DIR}
check_arcade "$arcade"

smoke_begin no-display
for g in "${games[@]}"; do copy_program "$arcade" "$g"; done
copy_frontend "$arcade"
find "$work/arcade" -printf "%p %s %T@\n" | sort >"$work/before.txt"

unset DISPLAY WAYLAND_DISPLAY
for program in brindle-arcade Crawlex/Crawlex Rockburst/Rockburst Skyraid/Skyraid; do
    log="$work/$(basename "$program").log"
    (cd "$work" && SDL_AUDIODRIVER=dummy exec "$work/arcade/$program" >"$log" 2>&1) &
    program_pid=$!
    expect_exit 1 "$program, with no display," "$log"
    said=$(grep -c "cannot open a window: no display is set" "$log" || true)
    [ "$said" -eq 1 ] || { echo "$program did not say once that it cannot open a window:" >&2; cat "$log" >&2; exit 1; }
    echo "$program: exit code 1: $(grep "cannot open a window" "$log")"
done

find "$work/arcade" -printf "%p %s %T@\n" | sort >"$work/after.txt"
if ! cmp -s "$work/before.txt" "$work/after.txt"; then
    echo "files were written without a display:" >&2
    diff "$work/before.txt" "$work/after.txt" >&2 || true
    exit 1
fi
echo "no-display smoke test passed"
