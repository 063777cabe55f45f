#!/usr/bin/env bash
# Every launch that cannot work ends in one clear line and a plain non-zero status.
set -euo pipefail
game=$1
playtest=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=detect_leaks=0

refused() {
  local expected=$1 said status=0
  shift
  said=$(timeout 60 "$@" 2>&1) || status=$?
  if ((status != 1 && status != 2)) || [[ $said != *"$expected"* || $said == *$'\n'* ]]; then
    echo "'$*' ended with $status and said: $said"
    exit 1
  fi
}

"$game" --help | grep -q -- --data-dir
"$game" --version | grep -q "Pavonix Cricket"
refused "--no-such-option" "$game" --no-such-option
refused "is not a size" "$game" --window 1280
refused "neither swing nor tap" "$game" --batting left
refused "the folder is empty" "$game" --data-dir ""
refused "the folder is empty" "$playtest" --data-dir "" </dev/null

touch "$scratch/file"
refused "cannot use the data folder" "$game" --data-dir "$scratch/file/data"
refused "already running" flock "$scratch" "$game" --data-dir "$scratch"
refused "cannot open a display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
  XDG_RUNTIME_DIR="$scratch" "$game" --data-dir "$scratch"
refused "OpenGL ES 3.0" env SDL_VIDEODRIVER=dummy "$game" --data-dir "$scratch"

mkdir "$scratch/bin"
cp "$game" "$playtest" "$scratch/bin/"
cp -r "$(dirname "$game")/../share" "$scratch/"
pages=$scratch/share/pavonix/sprites/map/pages.json
mv "$pages" "$scratch/pages.json"
head -c 100 "$scratch/pages.json" >"$pages"
refused "Map page list" env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$scratch/bin/pavonix" --data-dir "$scratch/data"
refused "Map page list" "$scratch/bin/playtest" --data-dir "$scratch/data" </dev/null
mv "$scratch/pages.json" "$pages"
echo "{}" >"$scratch/share/pavonix/levels/levels.json"
refused "Level list" env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$scratch/bin/pavonix" --data-dir "$scratch/data"
rm "$scratch/share/pavonix/sprites/app_icon.svg"
refused "app_icon.svg" "$scratch/bin/pavonix" --data-dir "$scratch/data"
