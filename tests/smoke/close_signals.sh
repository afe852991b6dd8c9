#!/usr/bin/env bash
# Smoke test of the signals that ask a program to close (a logout, a closed
# terminal, Ctrl-C): SIGTERM, SIGINT and SIGHUP each close Crawlex in play
# with a new best score as its window's close does, with exit code 0 and
# its best score and 3D mode kept; and SIGHUP to the front-end while it runs
# Crawlex ends the game as SIGTERM does (the game keeps its best score, no
# initials are asked) and then the front-end itself, with exit code 0.
# Usage: close_signals.sh ARCADE_DIR [game|arcade SIGNAL]; without a case,
# every case of the table below runs, each in a run of its own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

usage="usage: close_signals.sh ARCADE_DIR [game|arcade TERM|INT|HUP]"
arcade=${1:?$usage}
check_arcade "$arcade"

[ $# -ge 3 ] || run_cases "${BASH_SOURCE[0]}" "$arcade" close-signals "game TERM" "game INT" "game HUP" "arcade HUP"
who=$2
sig=$3
case $sig in TERM | INT | HUP) ;; *) echo "$usage" >&2; exit 2 ;; esac

# Crawlex's initials file as it stands (or none).
initials_now() { od -c "$work/arcade/Crawlex/data/initials.dat" 2>/dev/null || echo none; }

smoke_begin "close-signals-$who-$sig"
trap leftovers_cleanup EXIT
copy_program "$arcade" Crawlex

case $who in
    game)
        write_window_settings
        start_xvfb
        run_program "$work/arcade/Crawlex/Crawlex"
        wait_for_window Crawlex Crawlex
        play_crawlex_to_score "$window"
        echo "${SECONDS}s: SIG$sig to Crawlex in play"
        kill -"$sig" "$program_pid"
        ends_with 0 "Crawlex, sent SIG$sig,"
        no_leftovers Crawlex
        ;;
    arcade)
        # Crawlex is the arcade's only game: Play starts it.
        start_frontend "$arcade"
        wait_for skip_intro || { echo "the front-end's game select did not show" >&2; exit 1; }
        focus_frontend
        xdotool mousemove --window "$window" 299 432 click 1 2>/dev/null || true
        wait_for '[ -n "$(window_of Crawlex)" ]' || { echo "Crawlex did not start from Play" >&2; exit 1; }
        play_crawlex_to_score "$(window_of Crawlex)"
        initials=$(initials_now)
        echo "${SECONDS}s: SIG$sig to the front-end while Crawlex is in play"
        kill -"$sig" "$program_pid"
        ends_with 0 "the front-end, sent SIG$sig while Crawlex ran,"
        no_leftovers "the front-end"
        [ "$(size "$work/arcade/Config/settings.cfg")" -eq 72 ] || fault "the front-end's settings are not 72 bytes"
        [ "$(initials_now)" = "$initials" ] ||
            fault "Crawlex's initials file changed: initials were asked for"
        ;;
    *) echo "$usage" >&2; exit 2 ;;
esac

# What the close keeps: the best score reached in play and the 3D mode
# (Hologram Intensity, then the mode, off).
best=$(int_at "$work/arcade/Crawlex/data/hiscore.dat" 0)
echo "Crawlex's best score kept: ${best:-none}"
[ -n "$best" ] && [ "$best" -gt 0 ] || fault "the best score reached in play was not kept"
mode=$(find "$work/arcade/Crawlex" -ipath "$work/arcade/Crawlex/data/anaglyph3d.dat" | head -n1)
[ -n "$mode" ] && [ "$(size "$mode")" -eq 8 ] && [ "$(int_at "$mode" 1)" = 0 ] || fault "the 3D mode was not kept"
end_checks
echo "close-signals smoke test ($who SIG$sig) passed"
