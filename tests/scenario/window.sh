#!/usr/bin/env bash
# window.sh RUNNER SCENARIO [RUNNER OPTIONS...]: plays the scenario in a real SDL window on a
# virtual X display of its own, with real pointer and key input. Exits 77 (skipped) with the
# reason when no X server can run here.
set -u
runner=$1
shift
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "skipped: Xvfb is not installed (scripts/setup installs it)"
  exit 77
fi
if ! command -v xdotool >/dev/null 2>&1; then
  echo "skipped: xdotool is not installed (scripts/setup installs it)"
  exit 77
fi
dir=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
# The server picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$dir/display" ]; then
  echo "skipped: no X server can run here:"
  sed 's/^/  /' "$dir/xvfb.log"
  exit 77
fi
export DISPLAY=":$(tr -d '\n' <"$dir/display")"
unset WAYLAND_DISPLAY
# SDL would otherwise try a sound device and the session's input methods.
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
"$runner" "$@" --window
