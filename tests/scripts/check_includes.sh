#!/usr/bin/env bash
# Fails if an include points to a higher floor, or a library's header is used outside its home.
set -uo pipefail
cd "$(dirname "$0")/../../src"
floors=(engine core progress services delivery delivery_alt match screens tutorial content app)

wrong=$(
  for ((i = 0; i < ${#floors[@]} - 1; i++)); do
    above=$(IFS='|' && echo "${floors[*]:i+1}")
    grep -rnE "#include \"($above|platform|playtest)/" "${floors[i]}"
  done
  grep -rn '^#include "' platform | grep -vE '#include "(engine|platform)/'
  grep -rnE '#include <(SDL|GLES|EGL)' --exclude-dir=platform .
  grep -rnE '#include <(bt|Bullet|LinearMath)' . | grep -v '^./engine/physics/'
)
[[ -z $wrong ]] || { echo "$wrong"; exit 1; }
