#!/usr/bin/env bash
# Installs what the game needs on Debian 12, builds it and prepares the
# working folder (the repository root). Safe to run again at any time:
# packages already present are skipped and a player's own configuration
# and savegame are never touched.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

packages=(
  build-essential cmake pkg-config
  libirrlicht-dev libbullet-dev libtinyxml-dev
  libsdl2-dev libsdl2-mixer-dev libvorbis-dev libogg-dev
  libx11-dev libfreetype-dev fonts-dejavu-core libpng-dev libjpeg-dev
  # The start-up message boxes draw their text with the X server's core
  # fonts; without them SDL shows no box at all.
  xfonts-base
  libgtest-dev googletest clang libclang-rt-dev ccache
  xvfb xauth xdotool x11-utils imagemagick
  libgl1-mesa-dri mesa-utils
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  echo "Installing: ${missing[*]}"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir="${TOLVAR_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build_dir" -j"$(nproc)"

# Files the game rewrites start from tracked defaults, only when missing.
for f in config savegame; do
  if [ ! -e "Data/$f.xml" ] && [ -e "Data/$f.default.xml" ]; then
    cp "Data/$f.default.xml" "Data/$f.xml"
  fi
done
