#!/usr/bin/env bash
# Runs a command in a fresh clone of this checkout's commit inside a Debian 12 system made
# for the purpose, where nothing is installed but Debian's base packages and git, so a package
# missing from the project's own install steps fails here as it would on a new machine.
#   fresh-debian.sh [--prepare SHELL-COMMAND] [--offline] [COMMAND ARG...]
#     --prepare   runs SHELL-COMMAND (with bash) first, with the network: the installs of the
#                 command to come
#     --offline   runs COMMAND (default: bash scripts/test.sh) in a network namespace of its
#                 own with only a loopback device. Its X servers, buses and other sockets in
#                 the abstract namespace are then apart from this machine's: its /tmp is not
#                 this machine's, so the lock files that keep display numbers apart are not
#                 shared, and a client could reach a display of this machine's otherwise.
#
# The system is a debootstrap of bookworm from the mirror this machine's apt uses, run in a
# chroot inside new mount and pid namespaces: its /proc, /sys, /dev, /dev/pts, /dev/shm and
# /run disappear with the namespaces, and every process started inside ends with the command.
# Nothing is started by package scripts (policy-rc.d). The tree is removed afterwards, also
# when the command fails or the run is interrupted.
#
# ZANDREL_FRESH_OUT=DIR: a folder of this machine seen as /out inside, for results.
#
# Kept between runs under $ZANDREL_FRESH_CACHE (default /var/cache/zandrel-fresh): the
# untouched base system (made again when older than a week), the .deb archives downloaded
# by earlier runs and the compiler cache. None of them installs anything into a new system; they only save
# downloads and compiles.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prepare=""
offline=""
while [ $# -gt 0 ]; do
  case "$1" in
    --prepare) prepare=$2; shift 2 ;;
    --offline) offline=1; shift ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || set -- bash scripts/test.sh
cache=${ZANDREL_FRESH_CACHE:-/var/cache/zandrel-fresh}
suite=bookworm
started=$SECONDS

say() { echo "== fresh Debian 12: $*"; }
fail() {
  echo "fresh Debian 12: cannot make the system: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "it needs root (debootstrap, chroot and mounts), and this is uid $(id -u)"
command -v unshare >/dev/null || fail "unshare (util-linux) is missing"
unshare --mount --pid --fork true 2>/dev/null ||
  fail "this machine allows no new mount and pid namespaces (unshare --mount --pid failed)"
if ! command -v debootstrap >/dev/null; then
  say "installing debootstrap on this machine (the harness's own tool, not the project's)"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 debootstrap \
    >/dev/null || { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    -o DPkg::Lock::Timeout=600 debootstrap >/dev/null; } || fail "debootstrap could not be installed"
fi

# The mirror this machine's apt reads bookworm from (one-line or deb822 sources).
mirror=$(
  {
    grep -hE '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
      2>/dev/null | awk -v s="$suite" '{for (i = 2; i <= NF; i++) if ($i == s) { print $(i-1); exit }}'
    awk -v s="$suite" '
      /^[[:space:]]*$/ { if (uris != "" && has) { print uris; exit } uris = ""; has = 0; next }
      tolower($1) == "uris:" { uris = $2 }
      tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i == s) has = 1 }
      END { if (uris != "" && has) print uris }' /etc/apt/sources.list.d/*.sources 2>/dev/null
  } | grep -m1 -E '^(https?|file)://' || true
)
[ -n "$mirror" ] || fail "no apt source for $suite found in /etc/apt/sources.list*"

mkdir -p "$cache/archives/partial" "$cache/ccache"
exec 9>"$cache/lock"
flock 9

base=$cache/$suite
if [ ! -f "$base/.complete" ] || [ -n "$(find "$base/.complete" -mtime +7)" ]; then
  say "making the base system from $mirror"
  rm -rf --one-file-system "$base" "$base.new"
  debootstrap --include=git,ca-certificates --cache-dir="$cache/archives" "$suite" "$base.new" \
    "$mirror" >"$cache/debootstrap.log" 2>&1 ||
    fail "debootstrap failed; the last lines of $cache/debootstrap.log:
$(tail -n 5 "$cache/debootstrap.log")"
  find "$base.new/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -delete
  touch "$base.new/.complete"
  mv "$base.new" "$base"
fi

tree=$(mktemp -d /var/tmp/zandrel-fresh.XXXXXX)
cleanup() {
  local status=$?
  rm -f "$tree.inner"
  # The mounts live in the namespaces, which are gone once unshare has ended; a mount seen
  # here would mean otherwise, and the tree is then left alone rather than removed through it.
  if findmnt -rn -o TARGET | grep -q "^$tree/"; then
    umount -R -l "$tree"/* 2>/dev/null || true
  fi
  if findmnt -rn -o TARGET | grep -q "^$tree/"; then
    echo "fresh Debian 12: $tree still has mounts; not removed" >&2
  else
    find "$tree/var/cache/apt/archives" -maxdepth 1 -name '*.deb' \
      -exec cp -l -n -t "$cache/archives/" {} + 2>/dev/null || true
    chattr -R -i "$tree" 2>/dev/null || true # files a test made immutable
    rm -rf --one-file-system "$tree"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

cp -a "$base/." "$tree/"
rm -f "$tree/.complete"
# The packages downloaded before, as links: apt finds them in its own cache and downloads only
# what is new, and runs side by side never share apt's locks.
find "$cache/archives" -maxdepth 1 -name '*.deb' -exec cp -l -n -t "$tree/var/cache/apt/archives/" {} +
exec 9>&- # the base may be made again by another run from here on
# apt reads this machine's sources (the security and update suites among them).
rm -f "$tree/etc/apt/sources.list"
for source in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$source" ] && cp "$source" "$tree$source"
done
cp -L /etc/resolv.conf "$tree/etc/resolv.conf" 2>/dev/null || true
printf '#!/bin/sh\n# No services start inside this system.\nexit 101\n' >"$tree/usr/sbin/policy-rc.d"
chmod 755 "$tree/usr/sbin/policy-rc.d"

commit=$(git -C "$root" rev-parse HEAD)
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
  say "the checkout has uncommitted changes; only commit $commit is tested"
fi
git clone --quiet --no-hardlinks "$root" "$tree/work/zandrel"
git -C "$tree/work/zandrel" checkout --quiet --detach "$commit"
say "base system ready in $((SECONDS - started)) s; running '$*' in a clone of $commit"

# Inside the namespaces: the kernel's file systems for the chroot, then the command as a
# login on a new machine would have it (a clean environment, root's own home).
inner=$tree.inner
cat >"$inner" <<'INNER'
set -e
t=$1
shift
login() { # SHELL-COMMAND [ARG...]
  chroot "$t" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root USER=root LOGNAME=root SHELL=/bin/bash LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    CI="${CI:-}" /bin/bash -c "cd /work/zandrel && $1" login "${@:2}"
}
if [ "${ZANDREL_FRESH_STAGE:-}" = offline ]; then
  chroot "$t" ip link set lo up
  login 'exec "$@"' "$@"
  exit
fi
mount -t proc proc "$t/proc"
mount --rbind /sys "$t/sys"
mount --make-rslave "$t/sys"
mount --bind /dev "$t/dev"
mount --bind /dev/pts "$t/dev/pts"
mount -t tmpfs -o mode=1777 shm "$t/dev/shm"
mount -t tmpfs -o mode=755 run "$t/run"
mkdir -p "$t/run/lock" "$t/root/.cache/ccache"
mount --bind "$ZANDREL_FRESH_CACHE_DIR/ccache" "$t/root/.cache/ccache"
if [ -n "${ZANDREL_FRESH_OUT:-}" ]; then
  mkdir -p "$t/out"
  mount --bind "$ZANDREL_FRESH_OUT" "$t/out"
fi
cd /
[ -z "$ZANDREL_FRESH_PREPARE" ] || login "$ZANDREL_FRESH_PREPARE"
if [ -n "$ZANDREL_FRESH_OFFLINE" ]; then
  ZANDREL_FRESH_STAGE=offline exec unshare --net /bin/bash "$0" "$t" "$@"
fi
login 'exec "$@"' "$@"
INNER
set +e
ZANDREL_FRESH_CACHE_DIR=$cache ZANDREL_FRESH_PREPARE=$prepare ZANDREL_FRESH_OFFLINE=$offline \
  unshare --mount --pid --fork --propagation private --kill-child /bin/bash "$inner" "$tree" "$@"
status=$?
set -e
packages() { chroot "$1" dpkg-query -W -f='${Status}\n' | grep -c "install ok installed"; }
say "'$*' exited $status after $((SECONDS - started)) s in all; packages installed: \
$(packages "$base") in the base system, $(packages "$tree") at the end"
exit "$status"
