#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and playing need.
# Quick when everything is already there; loud and non-zero when a package cannot be had.
set -euo pipefail

packages=(
  build-essential g++ cmake make pkg-config
  libsdl2-dev libgl-dev libgl1-mesa-dri libglm-dev
  nlohmann-json3-dev libpugixml-dev libstb-dev libmpg123-dev libssl-dev libbullet-dev
  libtinygltf-dev
  fonts-dejavu-core xvfb xauth
  clang-14 libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xdotool imagemagick
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: not root and no sudo; install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}" || {
    echo "install-deps: could not install: ${missing[*]}" >&2; exit 1; }
fi
