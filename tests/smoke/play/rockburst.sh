# Rockburst: Space ends the splash; once the title menu shows, "Start Game"
# starts play (clicked again until the menu has gone: a click that comes
# before the window has the focus is not taken); then the ship turns,
# thrusts and fires for a moment.
xdotool key --clearmodifiers space 2>/dev/null || true
wait_until "title_shows Rockburst" "Rockburst's title menu"
start_rockburst() {
    xdotool windowfocus "$window" 2>/dev/null || true
    xdotool mousemove --window "$window" 320 215 click 1 2>/dev/null || true
    sleep 0.5
    ! title_shows Rockburst
}
wait_until start_rockburst "Rockburst's play"
xdotool keydown Left keydown Up 2>/dev/null || true
for _ in $(seq 6); do xdotool key Control_L 2>/dev/null || true; sleep 0.2; done
xdotool keyup Left keyup Up 2>/dev/null || true
