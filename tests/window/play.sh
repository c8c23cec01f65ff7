#!/usr/bin/env bash
# Plays the fixture scene in a real window on a virtual display, and reads its readouts from the log.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# expect FILE PATTERN: waits for a matching line.
expect() {
  for _ in {1..300}; do
    grep -qsE "$2" "$work/$1" && return
    sleep 0.1
  done
  echo "Never saw '$2' in:"
  cat "$work/$1"
  exit 1
}
reads() { expect log "info: $1\$"; }
mouse() { xdotool mousemove --window "$window" "$@"; }

Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 >"$work/display" 2>/dev/null &
expect display '^[0-9]+$'
export DISPLAY=:$(<"$work/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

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
