#!/usr/bin/env bash
# Smoke test of Crawlex started on its own on an X server that resets when
# its last client leaves, as a player's may, with no other client: its
# two-pad notice shows before its window, from a process of its own with a
# connection of its own. While the notice is up, the game's own process must
# hold a connection to the server too, so that the notice's end does not
# leave the server without a client (the reset would turn away the window
# asked for in that moment); once the notice is answered, the window shows.
# Nothing here waits on chance: the server is not queried before the game
# has connected, and from then on some client is always connected.
# Usage: notice_only_client.sh ARCADE_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

arcade=${1:?usage: notice_only_client.sh ARCADE_DIR}
[ -x "$arcade/Crawlex/Crawlex" ] || { echo "no $arcade/Crawlex/Crawlex" >&2; exit 1; }

smoke_begin notice-only-client
copy_program "$arcade" Crawlex
write_window_settings
start_xvfb resets
run_program "$work/arcade/Crawlex/Crawlex"

# server_sockets PID: the sockets (by inode) PID holds whose other end is
# held by the X server, that is its connections to the server.
server_sockets() {
    ss -xpH | awk -v server=",pid=$xvfb_pid," -v own=",pid=$1," '
        index($0, server) { held[$6] = 1 }
        index($0, own) { peer[$6] = $8 }
        END { for (s in peer) if (peer[s] in held) print s }'
}
# The notice is connected: a child process of the game holds a connection
# the game itself does not (a child shares its parent's).
notice_connected() {
    local own child s
    own=$(server_sockets "$program_pid")
    for child in $(pgrep -P "$program_pid"); do
        for s in $(server_sockets "$child"); do
            grep -qx "$s" <<<"$own" || return 0
        done
    done
    return 1
}
wait_until notice_connected "Crawlex's notice"

before=$(server_sockets "$program_pid")
echo "Crawlex's own connections to the X server while its notice is up: $(grep -c . <<<"$before" || true)"
if [ -z "$before" ]; then
    echo "Crawlex holds no connection of its own while its notice is up: the notice's end leaves the X server without a client" >&2
    exit 1
fi

wait_for_window Crawlex Crawlex
echo "Crawlex's window shows after its notice: $window"
# The window came on the connection held through the notice, not on one
# made again after it.
kept=$(grep -cxF -f <(server_sockets "$program_pid") <<<"$before" || true)
[ "$kept" -ge 1 ] || { echo "Crawlex let go of the connection it held while its notice was up" >&2; exit 1; }
kill -TERM "$program_pid"
expect_exit 0 "Crawlex, closed after its notice,"
echo "notice-only-client smoke test passed"
