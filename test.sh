#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and builds and runs every test, with warnings as
# errors. Arguments name the presets to do so with; the default is "release sanitize".
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

presets=("$@")
((${#presets[@]})) || presets=(release sanitize)

install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -exec clang-format --dry-run --Werror {} +
for preset in "${presets[@]}"; do
  build_preset "$preset" all -DPAVONIX_WARNINGS_AS_ERRORS=ON
  ctest --preset "$preset" --parallel "$(getconf _NPROCESSORS_ONLN)"
done
