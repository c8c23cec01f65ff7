# Sourced by the window tests that play the game itself, which is "$1": starts it in a window on a virtual
# display, with its log in "$work/log".
source "$(dirname "${BASH_SOURCE[0]}")/display.sh"
# tap X Y: a click on the game's screen, given in its own pixels (1080 by 1920, from the bottom left).
tap() {
  xdotool mousemove --window "$window" $(($1 / 2)) $(((1920 - $2) / 2)) click 1
  sleep 0.5
}

"$1" --data-dir "$work/data" 2>"$work/log" &
expect log 'The window is open'
window=$(xdotool search --name '^Wyldra$')
xdotool windowfocus --sync "$window"
sleep 1
