#!/usr/bin/env bash
# Installs only the Debian packages that are missing; a no-op on a prepared machine.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libgl-dev
  qt6-qpa-plugins libqt6svg6
  libbenchmark-dev clang libclang-rt-14-dev
  libxcb1-dev
  xvfb xauth xdotool xclip x11-utils imagemagick openbox wmctrl chromium
  pulseaudio pulseaudio-utils
  fonts-dejavu-core
  default-jre-headless
  dpkg-dev desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done
# Node and npm for the end-to-end tests' browser driver; any installed Node
# with npm will do.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  missing+=(nodejs npm)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

bash "$(dirname "$0")/node-deps.sh"
