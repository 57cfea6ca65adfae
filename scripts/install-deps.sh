#!/usr/bin/env bash
# Installs the Debian 12 packages Zandrel needs to build, run and test.
# Installs only what is missing; needs root (or sudo).
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format libclang-rt-14-dev ccache pkg-config dpkg-dev
  desktop-file-utils appstream lintian
  qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev libxtst-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils openbox trayer imagemagick
  at-spi2-core python3-pyatspi dbus dbus-x11 fonts-dejavu-core
  wine wine64 gcc-mingw-w64-x86-64
  dosbox nasm
  libsdl2-dev libevdev-dev libudev-dev
  qt6-base-private-dev libwayland-dev wayland-protocols
  weston sway xwayland qt6-wayland grim
  qemu-system-x86 linux-image-amd64 busybox-static udev kmod cpio python3-evdev libinput-tools
)

# Only the compositor: its recommends are the whole Plasma desktop.
packages_alone=(kwin-wayland)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}
missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
missing_alone=()
for package in "${packages_alone[@]}"; do
  installed "$package" || missing_alone+=("$package")
done
# The pads' game-controller database, from one Debian package's file.
trap '"$(dirname "$0")/fetch-pad-database.sh"' EXIT
[ ${#missing[@]} -eq 0 ] && [ ${#missing_alone[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]} ${missing_alone[*]}"
$sudo apt-get update -qq
[ ${#missing[@]} -eq 0 ] ||
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
[ ${#missing_alone[@]} -eq 0 ] ||
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${missing_alone[@]}"
