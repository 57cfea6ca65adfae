#!/usr/bin/env bash
# Puts the community game-controller database (SDL_GameControllerDB's
# gamecontrollerdb.txt, zlib licence) where the build installs it beside the
# companions: taken from Debian's renpy package, which ships it. Only that one
# .deb is downloaded (apt-get download, no installing) and only that one file
# is extracted. Does nothing when the file is there.
#   fetch-pad-database.sh [DESTINATION]   (default: .deps/gamecontrollerdb.txt)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
destination=${1:-$root/.deps/gamecontrollerdb.txt}
[ -s "$destination" ] && exit 0
member=./usr/share/games/renpy/renpy/common/gamecontrollerdb.txt

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# apt-get download runs as the _apt user when it can: let it write here.
chmod 777 "$work"
if ! apt-get download -qq renpy 2>/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  apt-get download -qq renpy
fi
dpkg-deb --fsys-tarfile renpy_*.deb | tar -xO "$member" >gamecontrollerdb.txt
grep -q "platform:Linux" gamecontrollerdb.txt
mkdir -p "$(dirname "$destination")"
mv gamecontrollerdb.txt "$destination"
echo "Pad database: $destination"
