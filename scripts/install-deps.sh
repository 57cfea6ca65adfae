#!/usr/bin/env bash
# Installs the Debian 12 packages that one of the README's commands needs, and only those
# that are missing; needs root (or sudo).
#   install-deps.sh run [display]   building and running Zandrel and its companions (with
#                                   DOSBox and Wine, which DOS and 9X mode use); "display"
#                                   adds the virtual X server run.sh starts when there is none
#   install-deps.sh test            all that, plus everything the test suite uses
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Building Zandrel and its companions (without the packages these only recommend).
build=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev libx11-dev libxtst-dev
  libsdl2-dev libevdev-dev libudev-dev libwayland-dev wayland-protocols
)
# Running them: DOS programs in DOSBox, Windows programs in Wine, Qt on Wayland desktops.
runtime=(dosbox wine wine64 qt6-wayland)
# run.sh without a display: a virtual X server with a window manager, and its screenshot.
display=(xvfb xauth xdotool x11-utils openbox imagemagick)
# The test suite: checks, sanitizers and fuzzers, benchmarks, the package check, the X11 and
# Wayland desktops with their trays and accessibility bus, Wine and DOS stand-ins, and the
# pad lab on Debian's own kernel under QEMU.
tests=(
  clang clang-format libclang-rt-14-dev dpkg-dev desktop-file-utils appstream lintian
  shared-mime-info libglib2.0-bin
  libgtest-dev libgmock-dev libbenchmark-dev
  trayer tint2 stress-ng at-spi2-core python3-pyatspi python3-dbus dbus dbus-x11 fonts-dejavu-core
  gcc-mingw-w64-x86-64 nasm
  weston sway xwayland grim
  qemu-system-x86 linux-image-amd64 busybox-static udev kmod cpio python3-evdev libinput-tools
)
# Test packages installed without their recommends too (kwin-wayland's are the whole Plasma
# desktop, GNOME Shell's the whole GNOME desktop): the compositors, and GNOME's shell with the
# AppIndicator extension, its tray.
tests_alone=(kwin-wayland gnome-shell mutter gnome-shell-extension-appindicator)

wanted=()
wanted_alone=()
case "${1:-}" in
  run)
    wanted=("${runtime[@]}")
    wanted_alone=("${build[@]}")
    [ "${2:-}" = display ] && wanted+=("${display[@]}")
    ;;
  test)
    wanted=("${runtime[@]}" "${display[@]}" "${tests[@]}")
    wanted_alone=("${build[@]}" "${tests_alone[@]}")
    ;;
  *)
    echo "usage: install-deps.sh run [display] | test" >&2
    exit 2
    ;;
esac

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}
missing() {
  local package
  for package in "$@"; do
    installed "$package" || echo "$package"
  done
}
mapfile -t missing_plain < <(missing "${wanted[@]}")
mapfile -t missing_alone < <(missing "${wanted_alone[@]}")

if [ ${#missing_plain[@]} -gt 0 ] || [ ${#missing_alone[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  apt_get() {
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -y -qq -o DPkg::Lock::Timeout=600 "$@"
  }
  echo "Installing: ${missing_plain[*]} ${missing_alone[*]}"
  $sudo apt-get update -qq -o DPkg::Lock::Timeout=600
  [ ${#missing_plain[@]} -eq 0 ] || apt_get install "${missing_plain[@]}"
  [ ${#missing_alone[@]} -eq 0 ] || apt_get install --no-install-recommends "${missing_alone[@]}"
fi

# The pads' game-controller database, from one Debian package's file.
"$here/fetch-pad-database.sh"
