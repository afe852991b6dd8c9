#!/usr/bin/env bash
# Smoke test of the arcade as a whole: the real front-end, in a window under
# Xvfb in a temporary copy of the arcade with the three real games, starts
# each game in turn with a click on "Play" in its button bar, the game opens
# its own window and is quit with Escape, and the front-end comes back; the
# next game is one press of Right along the carousel. In Crawlex a short game
# scores (the ship fires at the mushrooms above it): back in the front-end
# the new best score asks for initials, which are typed, and the carousel
# shows them (data/initials.dat, and a screenshot that is not blank). The
# front-end then ends on Escape and OK with exit code 0.
# Usage: arcade_road.sh ARCADE_DIR
# SMOKE_SHOT_DIR=folder keeps the screenshots of the road.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

arcade=${1:?usage: arcade_road.sh ARCADE_DIR}
check_arcade "$arcade"

smoke_begin arcade-road
for g in "${games[@]}"; do copy_program "$arcade" "$g"; done
start_frontend "$arcade"

shot() {
    local colours
    colours=$(colours_on_screen "$work/$1.png")
    [ -n "${SMOKE_SHOT_DIR:-}" ] && cp "$work/$1.png" "$SMOKE_SHOT_DIR/road-$1.png"
    [ "$colours" -ge 2 ] || { echo "the screen is blank at $1" >&2; exit 1; }
}
# The window of whichever game is open, and its name.
open_game() {
    local g w
    for g in "${games[@]}"; do
        w=$(window_of "$g")
        [ -n "$w" ] && { echo "$g $w"; return; }
    done
}
# The front-end asks for initials: "- New Top Score! -" in its own yellow.
initials_asked() {
    focus_frontend
    [ "$(pixels_of 'rgb(250,250,10)')" -ge 100 ]
}

wait_for skip_intro || { echo "the front-end's game select did not show" >&2; exit 1; }
echo "${SECONDS}s: the front-end shows its carousel"

# Crawlex: Escape leaves the splash; once the title menu shows, "Start Game"
# starts play; once the menu has gone, the ship fires at the mushrooms.
play_crawlex() {
    local w=$1
    xdotool windowfocus "$w" 2>/dev/null || true
    xdotool key --clearmodifiers Escape 2>/dev/null || true
    wait_for "title_shows Crawlex" || { echo "Crawlex's title menu did not show" >&2; exit 1; }
    shot crawlex-title
    wait_for "start_crawlex $w" || { echo "Crawlex's play did not start" >&2; exit 1; }
    fire_crawlex "$w"
    shot crawlex-play
}

seen=()
for step in 0 1 2; do
    focus_frontend
    if [ "$step" -gt 0 ]; then
        wait_for frontend_ready || { echo "the front-end's game select did not come back" >&2; exit 1; }
        # Play, clicked while the carousel scrolls, starts the game it ends on.
        xdotool key --clearmodifiers Right 2>/dev/null || true
    fi
    shot "carousel-$step"
    # "Play" is the first button of the bar, under the carousel.
    focus_frontend
    xdotool mousemove --window "$window" 299 432 click 1 2>/dev/null || true
    wait_for '[ -n "$(open_game)" ]' || { echo "no game started from Play (step $step)" >&2; exit 1; }
    read -r name game <<<"$(open_game)"
    echo "${SECONDS}s: started $name from the front-end"
    seen+=("$name")

    if [ "$name" = Crawlex ]; then
        play_crawlex "$game"
    else
        # The splash ends on Space (or by itself, should the key come before
        # the game takes keys); the title menu shows.
        xdotool windowfocus "$game" 2>/dev/null || true
        xdotool key --clearmodifiers space 2>/dev/null || true
        wait_for "title_shows $name" || { echo "$name's title menu did not show" >&2; exit 1; }
        shot "$(echo "$name" | tr 'A-Z' 'a-z')-title"
    fi

    # Escape pauses play, leaves the pause menu and quits from the title.
    until=$((SECONDS + 30))
    while [ -n "$(window_of "$name")" ] && [ $SECONDS -lt $until ]; do
        xdotool windowfocus "$game" 2>/dev/null || true
        xdotool key --clearmodifiers Escape 2>/dev/null || true
        sleep 0.7
    done
    [ -z "$(window_of "$name")" ] || { echo "$name did not quit on Escape" >&2; exit 1; }
    alive || { echo "the front-end ended with $name" >&2; cat "$work/program.log" >&2; exit 1; }
    [ "$(size "$work/arcade/$name/data/hiscore.dat")" -eq 4 ] || { echo "$name wrote no best score" >&2; exit 1; }
    echo "${SECONDS}s: $name ended"

    if [ "$name" = Crawlex ]; then
        best=$(od -An -t d4 -N4 "$work/arcade/Crawlex/data/hiscore.dat" | tr -d ' ')
        echo "${SECONDS}s: Crawlex best score: $best"
        [ "$best" -gt 0 ] || { echo "the game of Crawlex scored nothing" >&2; exit 1; }
        # The new best score asks for initials: three letters end the entry.
        wait_for initials_asked || { echo "the front-end did not ask for initials" >&2; exit 1; }
        shot initials-asked
        focus_frontend
        xdotool type --delay 150 BRA 2>/dev/null || true
        # The initials line, then the note of the score they were entered for.
        wait_for '[ "$(cat "$work/arcade/Crawlex/data/initials.dat" 2>/dev/null)" = "BRA"$'"'"'\r\n'"'"'"score $best"$'"'"'\r'"'"' ]' ||
            { echo "the initials did not reach Crawlex's initials file" >&2; exit 1; }
        wait_for frontend_ready || { echo "the front-end's game select did not come back" >&2; exit 1; }
        shot carousel-best-score
    else
        # A game that scored nothing keeps the front-end's "???".
        wait_for '[ -f "$work/arcade/$name/data/initials.dat" ]' ||
            { echo "no initials file for $name after the rescan" >&2; exit 1; }
    fi
done

sorted=$(printf '%s\n' "${seen[@]}" | sort | tr '\n' ' ')
[ "$sorted" = "Crawlex Rockburst Skyraid " ] || { echo "the games started were: $sorted" >&2; exit 1; }

# The front-end is back: it ends on Escape and OK.
quit_frontend
echo "${SECONDS}s: arcade road smoke test passed"
