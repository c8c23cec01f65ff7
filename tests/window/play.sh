#!/usr/bin/env bash
# Plays the fixture scene in a real window on a virtual display, and reads its readouts from the log.
program=$1
source "$(dirname "$0")/display.sh"
reads() { expect log "info: $1\$"; }
mouse() { xdotool mousemove --window "$window" "$@"; }

"$program" --data-dir "$work/data" 2>"$work/log" &
game=$!
reads 'The window is open'
window=$(xdotool search --name '^Wyldra$')
xdotool getwindowgeometry "$window" | grep -q 540x960
xdotool windowfocus --sync "$window"

mouse 270 880 click 1
reads 'presses: 1'
mouse 200 600 mousedown 1
mouse 250 400 mouseup 1
reads 'swipe: 100 400'
mouse 100 500 mousedown 3
mouse 200 500 mouseup 3
reads 'yaw: 20'
xdotool keydown ctrl
mouse 270 480 click 4
xdotool keyup ctrl
reads 'zoom: 1.25 at 54[01] 9[56][0-9]'
xdotool keydown w
reads 'steps: 3'
xdotool keyup w key h key h
reads 'pauses: 1'

# While a field has the focus, the phone's keys are letters.
mouse 270 730 click 1
reads 'swipe: 0 0'
sleep 1
xdotool type --delay 50 'hint x'
xdotool key BackSpace key y
reads 'name: hint y'
if grep -E 'pauses: 2|network: off' "$work/log"; then exit 1; fi

# In a wide window the screen is 270 by 480, in the middle.
xdotool windowsize --sync "$window" 870 480
sleep 1
mouse 435 440 click 1
reads 'presses: 2'
xdotool key n
reads 'network: off'

kill -TERM "$game"
wait "$game"
grep -q presses "$work/data/preferences.json"
[[ $(stat -c %a "$work/data") == 700 ]]
echo "The window answered every control."
