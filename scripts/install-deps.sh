#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Safe to run again: packages already installed are skipped.
set -euo pipefail

packages=(
  # build and test
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  # persistence
  libssl-dev
  # platform: window, input, text, images, sound
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libfontconfig1-dev fontconfig fonts-ipafont-gothic fonts-liberation2
  # character packs
  libcurl4-openssl-dev libzip-dev nlohmann-json3-dev openssl python3
  # strength referee, end-to-end tests and screenshots
  gnugo xvfb xdotool imagemagick
  # SGF written by igo-slot checked by another reader
  sgf2dg
  # the Debian package and the checks of its desktop entry and AppStream file
  dpkg-dev desktop-file-utils appstream
)

# Node.js for the second SGF reader; a Node.js installed some other way is used as it is.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# @sabaki/sgf, pinned, into build-tools/ of the checkout (ignored by git), for the SGF check.
tools_dir="$(cd "$(dirname "$0")/.." && pwd)/build-tools"
sabaki_version=3.4.7
if ! grep -qs "\"version\": \"$sabaki_version\"" "$tools_dir/node_modules/@sabaki/sgf/package.json"; then
  mkdir -p "$tools_dir"
  npm install --prefix "$tools_dir" --no-audit --no-fund --no-save --ignore-scripts "@sabaki/sgf@$sabaki_version" >/dev/null
fi
