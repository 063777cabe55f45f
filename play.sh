#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/setup.sh"

install_missing "${GAME_PACKAGES[@]}"
(cd "$root" && build_preset release pavonix)
exec "$root/build/release/bin/pavonix" "$@"
