# Sourced by the window tests: a work folder, a virtual display, and a way to wait for what the program logs.
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

seen() { grep -qsE "$2" "$work/$1"; }
# expect FILE PATTERN: waits for a matching line.
expect() {
  for _ in {1..300}; do
    seen "$1" "$2" && return
    sleep 0.1
  done
  echo "Never saw '$2' in:"
  cat "$work/$1"
  exit 1
}

Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 >"$work/display" 2>/dev/null &
expect display '^[0-9]+$'
export DISPLAY=:$(<"$work/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
