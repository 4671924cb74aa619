#!/usr/bin/env bash
# Installs the Debian packages that building, packaging (dpkg-dev and file for `cpack -G DEB`),
# running and testing need; only what is missing, so running it again does nothing. Run as root
# (or with sudo).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  fonts-wine fonts-dejavu-core
  dpkg-dev file
  qt6-translations-l10n
)
if [ "${1:-}" = "--test" ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev libfreexl-dev
    xvfb xauth xdotool x11-utils openbox dbus-daemon at-spi2-core python3-pyatspi
    clang clang-format libclang-rt-14-dev
    poppler-utils
    lintian appstream desktop-file-utils man-db
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
