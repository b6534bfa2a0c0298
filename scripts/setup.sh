#!/usr/bin/env bash
# Installs everything the game needs to build, run and test on Debian 12.
# Packages already present are skipped; sudo is used when not root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libepoxy-dev libfontconfig-dev
  libbullet-dev librecast-dev libglm-dev nlohmann-json3-dev libsqlite3-dev
  libcurl4-openssl-dev libstb-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei famfamfam-flag-png locales python3
  xvfb xauth libgl1-mesa-dri libegl1-mesa-dev desktop-file-utils gnuplot-nox valgrind time
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#PACKAGES[@]} packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "setup: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
