#!/bin/sh
# The guest's first process after the initramfs (scripts/lab/run-in-guest.sh): brings up what a
# desktop's early boot does for input devices, runs the job in the results folder, writes its
# exit status there and powers the guest off.
results=$1
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mkdir -p /dev/pts /dev/shm
mount -t devpts devpts /dev/pts
mount -t tmpfs -o mode=1777 tmpfs /dev/shm
mount -t tmpfs -o mode=755 tmpfs /run
hostname zandrel-lab
ip link set lo up 2>/dev/null
modprobe -a uinput evdev joydev
# input-remapper's package starts its control program for every new input device (to load a
# preset that would grab the pad); the lab starts it only where it is measured.
if [ -e /lib/udev/rules.d/60-input-remapper-daemon.rules ]; then
  mkdir -p /etc/udev/rules.d
  ln -sf /dev/null /etc/udev/rules.d/60-input-remapper-daemon.rules
fi
/lib/systemd/systemd-udevd --daemon
udevadm trigger --action=add --type=subsystems
udevadm trigger --action=add --type=devices
udevadm settle --timeout=60
sh "$results/.guest-job" >"$results/.guest-output" 2>&1 </dev/null
echo $? >"$results/.guest-status.new"
mv "$results/.guest-status.new" "$results/.guest-status"
sync
echo o >/proc/sysrq-trigger
sleep 60
