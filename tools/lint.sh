#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy sets it up, over the given source files, or over all of src, tools
# and tests. A header is checked with the sources that include it. JOBS limits the processes.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}" clang-tidy
cmake --preset release --log-level=WARNING >/dev/null

files=("$@")
# The fuzzer is no part of the release preset.
((${#files[@]})) || mapfile -t files < <(find src tools tests -name '*.cpp' ! -path '*/fuzz_save/*')

# Each file's report is held back until it is complete, and shown only if it found something.
check() {
  local report
  report=$(clang-tidy -p build/release --quiet --extra-arg=-Wno-unknown-warning-option "$1" 2>&1) ||
    { echo "$report"; return 1; }
}
export -f check
printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "${JOBS:-$(getconf _NPROCESSORS_ONLN)}" bash -c 'check "$1"' check
