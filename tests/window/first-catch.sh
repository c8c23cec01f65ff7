#!/usr/bin/env bash
# Plays the game itself in a real window on a virtual display, with real mouse and key events, from the sign-in
# screen to a first catch.
source "$(dirname "$0")/game.sh"
# A caught pet's record, as the server answers the catch.
caught='"createdDate":"[^"]*","element"'

tap 540 470 # Play as guest
expect log 'Get Pet Storage Success'
# Close the event of the day once it shows, and go to catch. Under load either may take a while.
for _ in {1..20}; do
  tap 540 502
  tap 152 158
  sleep 1
  seen log 'Banner ad' && break
done
expect log 'Banner ad'
sleep 2

# Walk until a pet appears, and swipe up from the ring towards it.
for _ in {1..5}; do
  xdotool keydown w
  sleep 3
  xdotool keyup w
  sleep 2
  xdotool mousemove --window "$window" 270 820 mousedown 1
  for y in 780 740 700 660 620 595; do
    xdotool mousemove --window "$window" 270 "$y"
    sleep 0.04
  done
  xdotool mouseup 1
  sleep 12
  seen log "$caught" && break
done
expect log "$caught"
echo "A wild pet was caught in the window."
