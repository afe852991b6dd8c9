#!/usr/bin/env bash
# Installs the built arcade into two temporary prefixes and starts it from
# there, headless (SDL's dummy drivers; a TERM signal is the window's close
# request, which ends every program):
# - a prefix the user may write to: bin/brindle-arcade runs the arcade in
#   place, and its front-end finds the three games;
# - a read-only prefix: the launcher runs the front-end from the user's own
#   copy, which keeps the player's files there and finds the three games;
#   with no home to copy to, the front-end and each game run calmly in the
#   read-only arcade and change nothing in it, and at their close say that
#   their files were not saved (exit code 2); an upgrade of the prefix
#   reaches the player's copy and leaves the player's files alone.
# Player files planted in the build's arcade must not be installed.
# Usage: install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=${1:?usage: install.sh CMAKE BUILD_DIR}
build=${2:?usage: install.sh CMAKE BUILD_DIR}
games=(Crawlex Rockburst Skyraid)

unset DISPLAY XDG_DATA_HOME  # message boxes go to standard error
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

work=$(mktemp -d "${TMPDIR:-/tmp}/install-test-XXXXXX")
chmod 755 "$work"
pids=()
planted=()
cleanup() {
    for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    for f in "${planted[@]}"; do rm -f "$f"; done
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "install test: $*" >&2; exit 1; }

# Player files in the build's arcade, as after a game played there.
for f in Config/settings.cfg Config/backskin.png Crawlex/data/hiscore.dat Crawlex/data/initials.dat \
         Crawlex/data/anaglyph3d.dat Crawlex/data/.brindle-Ab12Cd; do
    if [ ! -e "$build/arcade/$f" ]; then
        printf 'player file\n' >"$build/arcade/$f"
        planted+=("$build/arcade/$f")
    fi
done

for p in rw ro; do
    "$cmake" --install "$build" --prefix "$work/$p" >/dev/null
    arcade=$work/$p/lib/brindle-arcade
    [ -x "$work/$p/bin/brindle-arcade" ] || fail "no bin/brindle-arcade"
    [ -x "$arcade/brindle-arcade" ] || fail "no front-end in lib/brindle-arcade"
    ls "$arcade/Config/"*.ogg >/dev/null 2>&1 || fail "no sounds in Config"
    for g in "${games[@]}"; do
        [ -x "$arcade/$g/$g" ] && [ -f "$arcade/$g/data/info.dat" ] && [ -f "$arcade/$g/data/screenshot.png" ] ||
            fail "$g is not installed whole"
    done
done
installed=$(cd "$work/rw" && find . -name settings.cfg -o -name hiscore.dat -o -name initials.dat \
    -o -name anaglyph3d.dat -o -name backskin.png -o -name '.brindle-*')
[ -z "$installed" ] || fail "player files were installed: $installed"

# The settings file with every default but the selected game, number 99:
# the front-end's scan brings it back to the last game found.
le32() {
    local v=$(($1 & 0xffffffff)) bytes
    printf -v bytes '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255))
    printf "$bytes"
}
seed_player_files() {  # ARCADE: a best score for every game, the settings
    mkdir -p "$1/Config"
    for v in 0 0 1 0 10 10 99 0 -1 1 -1 1 -1 1 -1 1 1 255; do le32 "$v"; done >"$1/Config/settings.cfg"
    for g in "${games[@]}"; do
        mkdir -p "$1/$g/data"
        le32 1234 >"$1/$g/data/hiscore.dat"
    done
}
# The front-end writes an initials file for every game it finds with a
# best score and none yet.
found_all() {
    for g in "${games[@]}"; do [ -f "$1/$g/data/initials.dat" ] || return 1; done
}
selected_game() { od -An -t d4 -j 24 -N 4 "$1/Config/settings.cfg" | tr -d ' '; }

# The player: nobody when the test runs as root, so that file modes hold.
player=(env)
[ "$(id -u)" -eq 0 ] && player=(setpriv --reuid=65534 --regid=65534 --clear-groups env)
player_owns() { [ "$(id -u)" -eq 0 ] && chown -R 65534:65534 "$@" || true; }

# The writable prefix, in place.
rw_arcade=$work/rw/lib/brindle-arcade
seed_player_files "$rw_arcade"
mkdir "$work/rw-home"
HOME=$work/rw-home "$work/rw/bin/brindle-arcade" >"$work/rw.log" 2>&1 &
rw_pid=$!
pids+=("$rw_pid")

# The read-only prefix, from the player's own copy (with a best score and
# settings of theirs already there).
ro_arcade=$work/ro/lib/brindle-arcade
chmod -R a-w "$work/ro"
snapshot() { (cd "$work/ro" && find . -printf '%p %y %s %m %T@\n' | sort); }
before=$(snapshot)
copy=$work/ro-home/.local/share/brindle-arcade
seed_player_files "$copy"
player_owns "$work/ro-home"
"${player[@]}" HOME="$work/ro-home" "$work/ro/bin/brindle-arcade" >"$work/copy.log" 2>&1 &
copy_pid=$!
pids+=("$copy_pid")

# The read-only prefix with nowhere to copy to: every program in place.
"${player[@]}" HOME=/nonexistent "$work/ro/bin/brindle-arcade" >"$work/ro.log" 2>&1 &
ro_pid=$!
pids+=("$ro_pid")
declare -A game_pid
for g in "${games[@]}"; do
    "${player[@]}" "$ro_arcade/$g/$g" >"$work/$g.log" 2>&1 &
    game_pid[$g]=$!
    pids+=("$!")
done

alive() { kill -0 "$1" 2>/dev/null; }
for _ in $(seq 600); do
    found_all "$rw_arcade" && found_all "$copy" && break
    for p in "$rw_pid" "$copy_pid" "$ro_pid" "${game_pid[@]}"; do
        alive "$p" || { cat "$work"/*.log >&2; fail "a program ended before it was asked to"; }
    done
    sleep 0.2
done
found_all "$rw_arcade" || { cat "$work/rw.log" >&2; fail "the front-end in the writable prefix did not find the three games"; }
found_all "$copy" || { cat "$work/copy.log" >&2; fail "the front-end in the player's copy did not find the three games"; }

# Every program is still running; the close request ends each calmly. In
# the read-only arcade the files of the close are not saved: each program
# says so and ends with exit code 2.
stop() {  # PID LOG [STATUS]
    alive "$1" || { cat "$2" >&2; fail "a program ended before it was asked to"; }
    kill -TERM "$1"
    local status=0
    wait "$1" || status=$?
    [ "$status" -eq "${3:-0}" ] || { cat "$2" >&2; fail "$(basename "$2" .log) ended with $status"; }
    if [ "${3:-0}" -ne 0 ]; then
        grep -q ' was not saved: ' "$2" || { cat "$2" >&2; fail "$(basename "$2" .log) did not say what it could not save"; }
    fi
}
stop "$rw_pid" "$work/rw.log"
stop "$copy_pid" "$work/copy.log"
stop "$ro_pid" "$work/ro.log" 2
for g in "${games[@]}"; do stop "${game_pid[$g]}" "$work/$g.log" 2; done
pids=()

[ "$(selected_game "$rw_arcade")" = 2 ] || fail "the front-end in place did not save its settings with three games"
[ "$(selected_game "$copy")" = 2 ] || fail "the front-end in the player's copy did not save its settings with three games"
[ -x "$copy/brindle-arcade" ] || fail "no front-end in the player's copy"
for g in "${games[@]}"; do
    [ -x "$copy/$g/$g" ] || fail "no $g in the player's copy"
    [ "$(od -An -t d4 "$copy/$g/data/hiscore.dat" | tr -d ' ')" = 1234 ] || fail "the player's best score of $g was replaced"
done
[ ! -e "$work/rw-home/.local" ] || fail "a writable prefix was copied to the player's home"
[ "$(snapshot)" = "$before" ] || fail "the read-only prefix changed"

# An upgrade of the read-only prefix reaches the player's copy at the next
# start, and the player's files stay. The front-end makes its settings file
# anew once it runs, which is when the close request is heard.
chmod u+w "$ro_arcade/Config" "$ro_arcade/Config/help.html"
printf '<!-- upgraded -->\n' >>"$ro_arcade/Config/help.html"
chmod a-w "$ro_arcade/Config" "$ro_arcade/Config/help.html"
rm "$copy/Config/settings.cfg"
"${player[@]}" HOME="$work/ro-home" "$work/ro/bin/brindle-arcade" >"$work/upgrade.log" 2>&1 &
upgrade_pid=$!
pids+=("$upgrade_pid")
for _ in $(seq 600); do
    [ -f "$copy/Config/settings.cfg" ] && break
    alive "$upgrade_pid" || break
    sleep 0.2
done
stop "$upgrade_pid" "$work/upgrade.log"
pids=()
cmp -s "$ro_arcade/Config/help.html" "$copy/Config/help.html" || fail "the upgrade did not reach the player's copy"
for g in "${games[@]}"; do
    [ "$(od -An -t d4 "$copy/$g/data/hiscore.dat" | tr -d ' ')" = 1234 ] && [ -f "$copy/$g/data/initials.dat" ] ||
        fail "the upgrade replaced the player's files of $g"
done
echo "install test passed"
