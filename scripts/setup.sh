#!/usr/bin/env bash
# Installs, on Debian 12, every package the build, the tests and the games
# need. Quick and quiet when everything is there already.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev zlib1g-dev libfreetype-dev libogg-dev libvorbis-dev
  libgtest-dev libgmock-dev libpixman-1-dev
  fonts-dotgothic16 fonts-jura fonts-dejavu-core fonts-play fonts-paratype
  xvfb xauth xdotool x11-utils imagemagick python3 xfonts-base iproute2 procps
  util-linux mount  # unshare and mount: the save-failure smoke test's full disk
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: run as root to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
