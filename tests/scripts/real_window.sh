#!/usr/bin/env bash
# Opens an installed copy of the game in a real window, without a sound device, sees the main menu
# take over from the first scene, resizes the window, and quits cleanly. Run it under xvfb-run.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT

await_log() {
  for _ in $(seq 600); do
    grep -qs "$1" "$scratch/data/pavonix.log" && return
    kill -0 "$game" || break
    sleep 0.1
  done
  echo "never logged: $1"
  cat "$scratch/terminal" "$scratch/data/pavonix.log"
  exit 1
}

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
cd /
# The graphics driver keeps memory to the end, which is not ours to free.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none SDL_VIDEODRIVER=x11 \
  "$scratch/installed/bin/pavonix" --data-dir "$scratch/data" >"$scratch/terminal" 2>&1 &
game=$!

await_log "OnSceneUnloaded, Scene name: 0_InitScene"
window=$(timeout 30 xdotool search --sync --onlyvisible --name "Pavonix Cricket" | head -n 1)
xdotool windowsize "$window" 800 600 mousemove --window "$window" 400 300 click 1 sleep 1

kill -TERM "$game"
wait "$game"
if [[ -s $scratch/terminal ]]; then
  cat "$scratch/terminal"
  exit 1
fi
