# What every smoke script shares: a temporary work folder removed at exit
# with every process started here, Xvfb on a display it picks itself, and
# the windows of a program found by a word of their title.
# Source it, then: smoke_begin NAME; copy the arcade; start_xvfb; run_program.

# The programs must open real windows under Xvfb, whatever video driver the
# test run asks the headless tests to use.
unset SDL_VIDEODRIVER

work=""
xvfb_pid=""
program_pid=""
smoke_cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    [ -n "$work" ] && rm -rf "$work"
}

# smoke_begin NAME: the work folder $work (the temporary arcade goes in
# $work/arcade).
smoke_begin() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/smoke-$1-XXXXXX")
    trap smoke_cleanup EXIT
}

# Copies a program's folder from the built arcade $1 into the temporary one:
# the program $2/$2 (or another file name $3) and its data files, without any
# score, initials or 3D-mode file.
copy_program() {
    local from=$1 folder=$2 file=${3:-$2}
    mkdir -p "$work/arcade/$folder/data"
    cp "$from/$folder/$file" "$work/arcade/$folder/"
    if [ -d "$from/$folder/data" ]; then
        find "$from/$folder/data" -maxdepth 1 -type f ! -iname hiscore.dat ! -iname initials.dat \
            ! -iname anaglyph3d.dat -exec cp {} "$work/arcade/$folder/data/" \;
    fi
}

# copy_frontend ARCADE_DIR: the front-end and its Config files (no settings,
# no custom pictures) copied into the temporary arcade.
copy_frontend() {
    mkdir -p "$work/arcade/Config"
    cp "$1/brindle-arcade" "$work/arcade/"
    find "$1/Config" -maxdepth 1 -type f ! -iname settings.cfg ! -iname 'back*.png' -exec cp {} "$work/arcade/Config/" \;
}

# The arcade's games, and check_arcade ARCADE_DIR: fails unless the built
# arcade holds the front-end and every game's program.
games=(Crawlex Rockburst Skyraid)
check_arcade() {
    [ -x "$1/brindle-arcade" ] || { echo "no $1/brindle-arcade" >&2; exit 1; }
    for g in "${games[@]}"; do
        [ -x "$1/$g/$g" ] || { echo "no $1/$g/$g" >&2; exit 1; }
    done
}

# The front-end's settings file asking for a window: 18 little-endian 32-bit
# integers; field 3 = 1 a window, fields 9-16 the default pad calibration,
# field 17 the 32-bit depth code.
write_window_settings() {
    mkdir -p "$work/arcade/Config"
    python3 - "$work/arcade/Config/settings.cfg" <<'PY'
import struct, sys
fields = [0, 0, 1, 0, 10, 10, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 1, 255]
open(sys.argv[1], "wb").write(struct.pack("<18i", *fields))
PY
}

# The server must not reset when its last client leaves (-noreset): a reset
# drops a connection it has just taken in, so a program that connects just as
# the query below closes would find no window system.
# start_xvfb resets: the server keeps the reset, as a player's may, and is
# not queried, so the program started next is its first client; the display
# number, written once the server takes connections, tells it is up.
start_xvfb() {
    local reset=-noreset
    [ "${1:-}" != resets ] || reset=-reset
    Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp $reset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local until=$((SECONDS + window_wait))
    while ! [ -s "$work/display" ] && [ $SECONDS -lt $until ]; do sleep 0.1; done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
    # On a busy machine the server may take long to answer: the programs
    # are started only once it answers a query, since a program that finds
    # no window system ends at once.
    if [ $reset = -noreset ]; then
        while ! xwininfo -root >/dev/null 2>&1 && [ $SECONDS -lt $until ]; do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        xwininfo -root >/dev/null 2>&1 || { echo "Xvfb on $DISPLAY does not answer" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    fi
    # In sanitizer builds, leaks inside the desktop's own libraries (D-Bus,
    # X) are not ours to mend.
    printf 'leak:libdbus\nleak:libX11\n' >"$work/lsan.supp"
    export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# run_program PATH: starts it from the work folder, without sound, its output
# in $work/program.log. It must open its window on our X server: SDL would
# otherwise fall back quietly to a driver no one can see.
run_program() {
    (cd "$work" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec "$1" >"$work/program.log" 2>&1) &
    program_pid=$!
}
alive() { kill -0 "$program_pid" 2>/dev/null; }
ended_early() { echo "$1 ended early" >&2; cat "$work/program.log" >&2; exit 1; }
# expect_exit CODE WHAT [LOG]: the started program must end by itself
# within $window_wait s, with exit code CODE; otherwise the script fails
# saying so, with the program's output (LOG, by default program.log).
expect_exit() {
    local until=$((SECONDS + window_wait)) log=${3:-$work/program.log} status
    while alive && [ $SECONDS -lt $until ]; do sleep 0.1; done
    if alive; then
        echo "$2 did not end within $window_wait s" >&2
        kill -KILL "$program_pid" 2>/dev/null || true
        cat "$log" >&2
        exit 1
    fi
    wait "$program_pid" && status=0 || status=$?
    program_pid=""
    [ "$status" -eq "$1" ] || { echo "$2 ended with exit code $status, not $1" >&2; cat "$log" >&2; exit 1; }
}

# The 640x480 window of a program whose title contains $1, and a smaller
# window (a message box) of such a program.
window_of() { xwininfo -root -tree 2>/dev/null | awk -v t="$1" 'index($0, t) && / 640x480\+/ {print $1; exit}'; }
box_of() { xwininfo -root -tree 2>/dev/null | awk -v t="$1" 'index($0, t) && !/ 640x480\+/ && /\+[0-9]+\+[0-9]+ *$/ {print $1; exit}'; }
# Answers a message box with Return.
answer_box() {
    xdotool windowfocus "$1" 2>/dev/null || true
    xdotool mousemove --window "$1" 20 20 2>/dev/null || true
    xdotool key Return 2>/dev/null || true
}

# colours_on_screen FILE: takes a screenshot and prints its number of colours.
colours_on_screen() {
    import -window root "$1" 2>/dev/null || true
    convert "$1" -format '%k' info: 2>/dev/null || echo 0
}

size() { stat -c %s "$1" 2>/dev/null || echo 0; }

# pixels_near COLOUR [GEOMETRY]: how many pixels of the screen (or of its
# part GEOMETRY, WxH+X+Y) lie near COLOUR (smooth text shades a little
# around its colour).
pixels_near() {
    import -window root "$work/near.png" 2>/dev/null || true
    convert "$work/near.png" ${2:+-crop "$2" +repage} -alpha off -fuzz 12% \
        -fill black +opaque "$1" -fill white -opaque "$1" \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null || echo 0
}
# title_shows GAME: the game's title menu is on the screen, told by the
# colour of its menu, of which its logo splash and its play show little.
title_shows() {
    case $1 in
        Crawlex) [ "$(pixels_near 'rgb(190,190,10)')" -ge 400 ] ;;
        Rockburst) [ "$(pixels_near 'rgb(250,250,60)')" -ge 1000 ] ;;
        Skyraid) [ "$(pixels_near 'rgb(180,100,210)')" -ge 2000 ] ;;
        *) return 1 ;;
    esac
}
# Crawlex's title logo, grey letters above its menu, shows in the window $1:
# play draws mushrooms there (whose yellow is also the menu's, so the menu's
# colour cannot tell play from the title).
crawlex_logo_shows() {
    local x y
    read -r x y <<<"$(xwininfo -id "$1" 2>/dev/null |
        awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x + 190, y + 90}')"
    [ "$(pixels_near 'rgb(200,200,200)' "260x65+$x+$y")" -ge 300 ]
}
# Clicks "Start Game" in Crawlex's window $1 until its title has gone (a
# click that comes before the window has the focus is not taken).
start_crawlex() {
    xdotool windowfocus "$1" 2>/dev/null || true
    xdotool mousemove --window "$1" 320 260 click 1 2>/dev/null || true
    sleep 0.5
    ! crawlex_logo_shows "$1"
}

# fire_crawlex W: in Crawlex's play in the window W, the ship fires up at
# the mushrooms from a few places along the bottom; a mushroom hit scores.
fire_crawlex() {
    for x in 200 260 320 380 440 320; do
        xdotool mousemove --window "$1" "$x" 440 2>/dev/null || true
        for _ in 1 2 3 4 5 6; do
            xdotool key Control_L 2>/dev/null || true
            sleep 0.12
        done
    done
}
# wait_until CONDITION WHAT: evaluates CONDITION every quarter second until
# it holds; when the started program ends first, or $window_wait seconds
# pass, the script fails saying that WHAT did not show.
wait_until() {
    local until=$((SECONDS + window_wait))
    while [ $SECONDS -lt $until ]; do
        eval "$1" && return 0
        alive || ended_early "$2"
        sleep 0.25
    done
    echo "$2 did not show within $window_wait s" >&2
    exit 1
}

# How long a program may take to show its window, in seconds: a sanitizer
# build on a busy machine starts slowly.
window_wait=${SMOKE_WINDOW_WAIT:-120}
# Gives up on a window that never came, with what there is to see.
no_window() {
    echo "no $1 window appeared within $window_wait s; the windows there are:" >&2
    xwininfo -root -tree 2>&1 | grep -v "has no name" | head -20 >&2 || true
    cat "$work/program.log" >&2
    exit 1
}

# wait_for_window TITLE NAME: sets $window once the started program's
# 640x480 window whose title holds TITLE is there, answering with OK any
# message box it shows first (Crawlex's notice with fewer than two pads).
wait_for_window() {
    window=""
    local until=$((SECONDS + window_wait)) box
    while [ $SECONDS -lt $until ]; do
        alive || ended_early "$2"
        window=$(window_of "$1")
        [ -n "$window" ] && return 0
        box=$(box_of "$1")
        [ -n "$box" ] && answer_box "$box"
        sleep 0.25
    done
    no_window "$2"
}

# The front-end's window title, as xwininfo shows it.
frontend_title="\"Brindle Arcade - v1.19\":"

# start_frontend ARCADE_DIR: the front-end and its Config files (no settings,
# no custom pictures) copied into the temporary arcade, started under Xvfb;
# sets $window once its window is there.
start_frontend() {
    copy_frontend "$1"
    start_xvfb
    run_program "$work/arcade/brindle-arcade"
    wait_for_window "$frontend_title" "the front-end"
    xdotool windowfocus "$window" 2>/dev/null || true
}

# quit_frontend: Escape asks "Exit Brindle Arcade?", Return answers OK, the
# console zooms out and the program ends, with exit code 0.
quit_frontend() {
    for _ in $(seq 30); do
        alive || break
        box=$(box_of "$frontend_title")
        if [ -n "$box" ]; then
            answer_box "$box"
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
    wait "$program_pid" && status=0 || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || { echo "the front-end exited with $status" >&2; cat "$work/program.log" >&2; exit 1; }
}

# The front-end's window has the focus.
focus_frontend() { xdotool windowfocus "$window" 2>/dev/null || true; }
# Waits (up to window_wait seconds) until $1 returns true, answering any
# message box of the games on the way.
wait_for() {
    local until=$((SECONDS + window_wait)) g box
    while [ $SECONDS -lt $until ]; do
        alive || ended_early "the front-end"
        eval "$1" && return 0
        for g in "${games[@]}"; do
            box=$(box_of "$g")
            [ -n "$box" ] && answer_box "$box"
        done
        sleep 0.25
    done
    return 1
}
# How many pixels of the screen have exactly the colour $1.
pixels_of() {
    import -window root "$work/check.png" 2>/dev/null || true
    convert "$work/check.png" -alpha off -fill black +opaque "$1" -fill white -opaque "$1" \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null || echo 0
}
# The front-end's game select takes input: its button labels are drawn, in
# yellow (none are drawn while the console zooms).
frontend_ready() {
    focus_frontend
    [ "$(pixels_of 'rgb(250,250,0)')" -ge 100 ]
}
# Clicks skip the splash and the console's zoom; a click there does nothing
# in the game select.
skip_intro() {
    focus_frontend
    xdotool mousemove --window "$window" 320 60 click 1 2>/dev/null || true
    sleep 0.3
    frontend_ready
}

# play_crawlex_to_score W: Crawlex, whose window W shows, is taken from its
# splash (Escape) through its title menu ("Start Game") into play, where the
# ship fires at the mushrooms: a first game scores, a new best score.
play_crawlex_to_score() {
    xdotool windowfocus "$1" 2>/dev/null || true
    xdotool key --clearmodifiers Escape 2>/dev/null || true
    wait_until "title_shows Crawlex" "Crawlex's title menu"
    wait_until "start_crawlex $1" "Crawlex's play"
    fire_crawlex "$1"
}

# int_at FILE N: the Nth (from 0) little-endian 32-bit integer of FILE.
int_at() { { od -An -t d4 -j $((4 * $2)) -N4 "$1" 2>/dev/null || true; } | tr -d ' '; }

# leftovers: the processes still running a program of the temporary arcade
# (a program, a game it started, or a message box's own process), told by
# the file they run (a game's command line names it only as ./Game).
leftovers() {
    find /proc -mindepth 2 -maxdepth 2 -name exe -lname "$work/arcade/*" -printf '%h\n' 2>/dev/null | sed 's|^/proc/||' || true
}
# A script that leaves its programs to end by themselves: whatever still runs
# from the temporary arcade at its end is killed outright (a program that
# spins ignores SIGTERM).
leftovers_cleanup() {
    local p
    for p in $(leftovers); do kill -KILL "$p" 2>/dev/null || true; done
    smoke_cleanup
}
# no_leftovers WHAT: once WHAT has ended, nothing of the temporary arcade
# may run on (waited for up to $window_wait s); a fault otherwise.
no_leftovers() {
    local until=$((SECONDS + window_wait))
    while [ -n "$(leftovers)" ] && [ $SECONDS -lt $until ]; do sleep 0.25; done
    [ -z "$(leftovers)" ] ||
        fault "left running after $1 ended (pid stat cpu%): $(ps -o pid=,stat=,pcpu=,args= -p "$(leftovers | paste -sd,)" | paste -sd';')"
}

# Checks after which the script goes on, so that a failing run tells all
# that went wrong: fault WHAT notes one, end_checks fails the run if any.
faults=()
fault() { faults+=("$1"); echo "FAULT: $1" >&2; }
end_checks() { [ ${#faults[@]} -eq 0 ] || exit 1; }
# ends_with CODE WHAT: the started program must end by itself within
# $window_wait s (it is killed otherwise), with exit code CODE; a fault
# otherwise.
ends_with() {
    local until=$((SECONDS + window_wait)) status
    while alive && [ $SECONDS -lt $until ]; do sleep 0.1; done
    if alive; then
        fault "$2 did not end within $window_wait s ($(ps -o pcpu= -p "$program_pid" | tr -d ' ')% CPU)"
        kill -KILL "$program_pid" 2>/dev/null || true
    fi
    wait "$program_pid" 2>/dev/null && status=0 || status=$?
    program_pid=""
    echo "${SECONDS}s: $2 ended with exit code $status"
    [ "$status" -eq "$1" ] || fault "$2 ended with exit code $status, not $1"
}

# run_cases SCRIPT ARCADE_DIR NAME CASE...: runs SCRIPT once for each case
# (a case is one or more words of arguments after ARCADE_DIR), each in a run
# of its own, and ends with the cases that failed named, or NAME passed.
run_cases() {
    local script=$1 arcade=$2 name=$3 c
    shift 3
    local failed=()
    for c in "$@"; do
        echo "== $c"
        # The words of a case are its arguments.
        # shellcheck disable=SC2086
        bash "$script" "$arcade" $c || failed+=("$c")
    done
    [ ${#failed[@]} -eq 0 ] || { echo "$name cases failed: $(printf '%s, ' "${failed[@]}")" >&2; exit 1; }
    echo "$name smoke test passed"
    exit 0
}
