#!/usr/bin/env bash
# Clicks the profile's read-only name field in a real window and types at it: the letters must not work the
# phone's keys, and once the profile is closed they do again.
source "$(dirname "$0")/game.sh"
switches() { grep 'info: The phone: ' "$work/log" || true; }

tap 540 470 # Play as guest
expect log 'dateShowEvent'
sleep 3
tap 540 502  # the event of the day
sleep 0.5
tap 259 1827 # the profile
sleep 0.5
tap 589 1048 # its full name, read-only
xdotool type --delay 80 'north'
sleep 1
if [[ -n $(switches) ]]; then
  echo "Letters typed at the field worked the phone:"
  switches
  exit 1
fi

tap 962 1568 # closes the profile
sleep 0.5
xdotool key n
expect log 'info: The phone: Network off'
echo "Letters typed at a read-only field stayed out of the phone's keys."
