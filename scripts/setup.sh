#!/usr/bin/env bash
# Installs the build and test dependencies that are missing (Debian) and
# configures the build folder once.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(cmake ninja-build g++ ccache qt6-base-dev qt6-charts-dev qt6-multimedia-dev libgl-dev
          libgtest-dev libbenchmark-dev poppler-utils xvfb xauth libreoffice-calc libreoffice-writer
          qt6-translations-l10n libxml2-utils fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
