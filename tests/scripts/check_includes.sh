#!/usr/bin/env bash
# Fails if an include points to a higher floor, or to a higher folder of the engine, or if a
# library's header is used outside its home.
set -uo pipefail
cd "$(dirname "$0")/../../src"

# Prints each include, in the given folders, of one that comes later in the list.
upward_includes() {
  while (($# > 1)); do
    local folder=$1
    shift
    grep -rnE "#include \"($(IFS='|' && echo "$*"))/" "$folder"
  done
}

wrong=$(
  upward_includes engine core progress services delivery delivery_alt match screens tutorial content app
  upward_includes engine/{math,time,device,scene,audio,graphics,physics,animation,tween,ui}
  grep -rnE '#include "(platform|playtest)/' --exclude-dir=platform --exclude-dir=app .
  grep -rn '^#include "' platform | grep -vE '#include "(engine|platform)/'
  grep -rnE '#include <(SDL|GLES|EGL)' --exclude-dir=platform .
  grep -rnE '#include <(bt|Bullet|LinearMath)' . | grep -v '^./engine/physics/'
)
[[ -z $wrong ]] || { echo "$wrong"; exit 1; }
