#!/usr/bin/env bash
# Smoke test of a program whose window system goes away under it: the X
# server is killed under Crawlex with its two-pad notice up (before it has
# read its files), under Crawlex in play with a new best score, under the
# front-end at its game select with another game chosen, and under the
# front-end with its "Exit Brindle Arcade?" box up. Each program must end by
# itself with exit code 1, say in one line on standard error that the window
# system went away, keep in its files what a close at that moment keeps, and
# leave no process behind (the box's own process included).
# Usage: display_lost.sh ARCADE_DIR [CASE]   CASE: notice, game, select or box;
# without one, every case runs, each in a run of its own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

usage="usage: display_lost.sh ARCADE_DIR [notice|game|select|box]"
arcade=${1:?$usage}
check_arcade "$arcade"

[ $# -ge 2 ] || run_cases "${BASH_SOURCE[0]}" "$arcade" display-lost notice game select box
case=$2

smoke_begin "display-lost-$case"
trap leftovers_cleanup EXIT

# The program's standard error apart from its standard output: the one line
# it prints is counted there.
run_program_apart() {
    (cd "$work" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec "$1" >"$work/program.log" 2>"$work/stderr.log") &
    program_pid=$!
}

# The front-end in its game select, with the second game chosen: Right
# scrolls the carousel, and the choice is taken once the scroll ends and the
# screenshot in the middle stands still on the other game.
frontend_on_second_game() {
    copy_program "$arcade" Crawlex
    copy_program "$arcade" Rockburst
    copy_frontend "$arcade"
    start_xvfb
    run_program_apart "$work/arcade/brindle-arcade"
    wait_for_window "$frontend_title" "the front-end"
    wait_for skip_intro || { echo "the front-end's game select did not show" >&2; exit 1; }
    [ "$(int_at "$work/arcade/Config/settings.cfg" 6)" = 0 ] || { echo "the first settings do not choose the first game" >&2; exit 1; }
    middle "$work/first.png"
    focus_frontend
    xdotool key --clearmodifiers Right 2>/dev/null || true
    cp "$work/first.png" "$work/last.png"
    wait_until on_other_game "the second game in the carousel"
}
# middle FILE: the screenshot in the middle of the carousel.
middle() { import -window "$window" -crop 204x154+218+184 +repage "$1" 2>/dev/null || true; }
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }
on_other_game() {
    middle "$work/now.png"
    local still=1
    same_picture "$work/now.png" "$work/last.png" || still=0
    cp "$work/now.png" "$work/last.png"
    [ $still = 1 ] && ! same_picture "$work/now.png" "$work/first.png"
}

case $case in
    notice)
        copy_program "$arcade" Crawlex
        start_xvfb
        run_program_apart "$work/arcade/Crawlex/Crawlex"
        wait_until '[ -n "$(box_of "Crawlex")" ]' "Crawlex's notice"
        who=Crawlex
        ;;
    game)
        copy_program "$arcade" Crawlex
        write_window_settings
        start_xvfb
        run_program_apart "$work/arcade/Crawlex/Crawlex"
        wait_for_window Crawlex Crawlex
        play_crawlex_to_score "$window"
        who=Crawlex
        ;;
    select)
        frontend_on_second_game
        who="the front-end"
        ;;
    box)
        frontend_on_second_game
        focus_frontend
        xdotool key --clearmodifiers Escape 2>/dev/null || true
        wait_until '[ -n "$(box_of "$frontend_title")" ]' "the question box"
        who="the front-end"
        ;;
    *) echo "$usage" >&2; exit 2 ;;
esac

echo "${SECONDS}s: the X server is killed under $who ($case); processes of the test: $(leftovers | wc -l)"
kill -KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""

ends_with 1 "$who, whose window system went away,"

# One line, about the window system, whatever else it says.
if [ "$(wc -l <"$work/stderr.log")" -ne 1 ] || ! grep -qi "window system" "$work/stderr.log"; then
    fault "$who did not say in one line that the window system went away"
fi
echo "its standard error:"
sed 's/^/    /' "$work/stderr.log" | head -20

# Nothing of the test runs on, the box's own process included.
no_leftovers "$who"

# What a close at that moment keeps.
case $case in
    notice)
        # Nothing read yet, nothing written: the files on disk are all there is.
        [ -z "$(find "$work/arcade/Crawlex/data" -iname '*.dat' ! -iname info.dat)" ] ||
            fault "Crawlex wrote files it had not read"
        ;;
    game)
        best=$(int_at "$work/arcade/Crawlex/data/hiscore.dat" 0)
        echo "Crawlex's best score kept: ${best:-none}"
        [ -n "$best" ] && [ "$best" -gt 0 ] || fault "the best score reached in play was not kept"
        mode=$(find "$work/arcade/Crawlex" -ipath "$work/arcade/Crawlex/data/anaglyph3d.dat" | head -n1)
        [ -n "$mode" ] && [ "$(size "$mode")" -eq 8 ] && [ "$(int_at "$mode" 1)" = 0 ] ||
            fault "the 3D mode was not kept"
        ;;
    select | box)
        chosen=$(int_at "$work/arcade/Config/settings.cfg" 6)
        echo "the game chosen in the kept settings: ${chosen:-none}"
        [ "$(size "$work/arcade/Config/settings.cfg")" -eq 72 ] && [ "$chosen" = 1 ] ||
            fault "the settings kept do not choose the second game"
        ;;
esac
end_checks
echo "display-lost smoke test ($case) passed"
