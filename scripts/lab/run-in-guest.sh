#!/usr/bin/env bash
# Runs one command inside Debian's own kernel under QEMU, for what this machine's kernel cannot
# do (uinput, evdev pads). The guest's root is this machine's root, read-only over 9p with a
# tmpfs overlay, so the binaries built here run there unchanged; udev and the input modules run
# as on a desktop. A writable results folder is shared at the same path as here.
#
# Usage: scripts/lab/run-in-guest.sh [--cpus N (4, or fewer when this machine has fewer)] [--memory MB] [--time-limit S] [--results DIR]
#        [--check] -- COMMAND [ARG...]
# The command runs as root in the guest, in the current folder, with its output on this
# script's standard output; the script ends with the command's exit status, 124 when the time
# limit ended the guest (no QEMU is left behind), or 77 when no guest can be had here (what is
# missing is printed). --check only tells whether a guest can be had (0 or 77).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cpus=$(( $(nproc) < 4 ? $(nproc) : 4 )) memory=2048 time_limit=600 results="" check=false
while [ $# -gt 0 ]; do
  case $1 in
    --cpus) cpus=$2; shift 2 ;;
    --memory) memory=$2; shift 2 ;;
    --time-limit) time_limit=$2; shift 2 ;;
    --results) results=$2; shift 2 ;;
    --check) check=true; shift ;;
    --) shift; break ;;
    *) echo "run-in-guest: unknown option $1" >&2; exit 2 ;;
  esac
done

# The newest Debian kernel image whose modules are installed.
kernel_version=""
for image in $(ls -v /boot/vmlinuz-* 2>/dev/null | tac); do
  version=${image#/boot/vmlinuz-}
  if [ -d "/lib/modules/$version/kernel" ]; then kernel_version=$version; break; fi
done
unavailable() { echo "run-in-guest: no guest can be started here: $*"; exit 77; }
command -v qemu-system-x86_64 >/dev/null || unavailable "qemu-system-x86_64 is not installed"
[ -n "$kernel_version" ] || unavailable "no kernel image in /boot with modules in /lib/modules"
[ -r "/boot/vmlinuz-$kernel_version" ] || unavailable "/boot/vmlinuz-$kernel_version is not readable"
[ -x /bin/busybox ] || unavailable "busybox-static is not installed"
$check && exit 0
[ $# -gt 0 ] || { echo "run-in-guest: no command given" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-lab.XXXXXX")
qemu_pid=""
cleanup() {
  if [ -n "$qemu_pid" ] && kill -0 "$qemu_pid" 2>/dev/null; then
    kill -KILL "$qemu_pid" 2>/dev/null || true
    wait "$qemu_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

if [ -z "$results" ]; then results=$work/results; fi
mkdir -p "$results"
results=$(cd "$results" && pwd)
case "$results$PWD$here" in
  *[[:space:]]*) echo "run-in-guest: the results folder, the current folder and this script's" \
                      "folder must have no blanks in their paths" >&2; exit 2 ;;
esac
rm -f "$results/.guest-status" "$results/.guest-output"

# The job: the command, in this folder, with this machine's PATH and the caller's lab settings.
{
  echo "cd $(printf %q "$PWD")"
  echo "export PATH=$(printf %q "$PATH")"
  for name in $(compgen -e | grep -E '^(ZANDREL_|LAB_)' || true); do
    echo "export $name=$(printf %q "${!name}")"
  done
  printf 'exec'; printf ' %q' "$@"; echo
} >"$results/.guest-job"

# A small initramfs: busybox and the modules the root file systems need, in load order.
initramfs=$work/initramfs
mkdir -p "$initramfs"/{bin,dev,proc,sys,lower,rw,newroot,modules}
cp /bin/busybox "$initramfs/bin/busybox"
: >"$initramfs/modules/order"
for module in virtio_pci 9pnet_virtio 9p overlay; do
  modprobe -S "$kernel_version" --show-depends "$module" | while read -r verb file _; do
    [ "$verb" = insmod ] || continue
    name=$(basename "$file"); name=${name%.xz}; name=${name%.zst}
    grep -qx "$name" "$initramfs/modules/order" && continue
    case $file in
      *.xz) xz -dc "$file" >"$initramfs/modules/$name" ;;
      *.zst) zstd -qdc "$file" >"$initramfs/modules/$name" ;;
      *) cp "$file" "$initramfs/modules/$name" ;;
    esac
    echo "$name" >>"$initramfs/modules/order"
  done
done
cat >"$initramfs/init" <<'INIT'
#!/bin/busybox sh
/bin/busybox --install -s /bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
for name in $(cat /modules/order); do insmod /modules/$name; done
results=$(sed -n 's/.*zlab.results=\([^ ]*\).*/\1/p' /proc/cmdline)
guest_init=$(sed -n 's/.*zlab.init=\([^ ]*\).*/\1/p' /proc/cmdline)
mount -t 9p -o trans=virtio,version=9p2000.L,msize=262144,ro,cache=loose hostroot /lower
mount -t tmpfs -o mode=755 tmpfs /rw
mkdir -p /rw/upper /rw/work
mount -t overlay -o lowerdir=/lower,upperdir=/rw/upper,workdir=/rw/work overlay /newroot
mkdir -p /newroot$results
mount -t 9p -o trans=virtio,version=9p2000.L,msize=262144 results /newroot$results
umount /proc /sys
mount --move /dev /newroot/dev
exec switch_root /newroot /bin/sh $guest_init $results
echo "the guest could not switch to its root"; echo o >/proc/sysrq-trigger
INIT
chmod +x "$initramfs/init"
(cd "$initramfs" && find . | cpio -o -H newc --quiet | gzip -1) >"$work/initramfs.gz"

serial=$results/.guest-console.log
timeout -k 5 "$time_limit" qemu-system-x86_64 \
  -accel tcg,thread=multi -cpu max -smp "$cpus" -m "$memory" \
  -display none -nodefaults -no-reboot -nic none -serial "file:$serial" \
  -kernel "/boot/vmlinuz-$kernel_version" -initrd "$work/initramfs.gz" \
  -append "console=ttyS0 panic=-1 quiet zlab.results=$results zlab.init=$here/guest-init.sh" \
  -virtfs local,path=/,mount_tag=hostroot,security_model=none,readonly=on,multidevs=remap \
  -virtfs "local,path=$results,mount_tag=results,security_model=none,multidevs=remap" &
qemu_pid=$!
# The command's output as it comes.
tail -n +1 -F --pid="$qemu_pid" "$results/.guest-output" 2>/dev/null &
tail_pid=$!
set +e
wait "$qemu_pid"
qemu_status=$?
wait "$tail_pid"
set -e
qemu_pid=""
if [ -f "$results/.guest-status" ]; then
  exit "$(cat "$results/.guest-status")"
fi
if [ "$qemu_status" -eq 124 ] || [ "$qemu_status" -eq 137 ]; then
  echo "run-in-guest: the guest did not end within $time_limit s; its console ended with:"
else
  echo "run-in-guest: the guest ended without the command's status (QEMU: $qemu_status):"
fi
tail -n 30 "$serial" 2>/dev/null || true
exit 124
