# shellcheck shell=bash
# Shared by play.sh and test.sh: the Debian packages that they need, and how a preset is built.

GAME_PACKAGES=(
  g++ make cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libbullet-dev libglm-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev libwebp-dev
  fonts-inter
)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xauth xdotool)

# Installs those of the given packages that are missing. Without apt it only lists them.
install_missing() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "There is no apt here. Make sure that you have your system's equivalents of:"
    echo "  $*"
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures a preset with the given CMake options, and builds one target of it.
build_preset() {
  local preset=$1 target=$2
  shift 2
  cmake --preset "$preset" --log-level=WARNING "$@" >/dev/null
  cmake --build --preset "$preset" --target "$target" --parallel "$(getconf _NPROCESSORS_ONLN)"
}
