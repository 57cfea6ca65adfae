#!/usr/bin/env bash
# Measures the README's run command on a fresh Debian 12 (scripts/fresh-debian.sh): how many
# packages it installs and how long it takes until Zandrel's window is up (the screenshot
# run.sh takes when there is no display). With ZANDREL_FRESH_OUT=DIR the screenshot and
# run.sh's output are copied there.
#
# The installs of run.sh (install-deps.sh run display) go first with the network; run.sh itself
# then runs in a network namespace of its own, so its virtual X server cannot be mistaken for
# one of this machine's. The time is counted from the start of the installs.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
installs='
dpkg-query -W -f="\${Status}\n" | grep -c "install ok installed" >/root/packages-before
date +%s%N >/root/started
bash scripts/install-deps.sh run display >/root/installs.log 2>&1 || { tail /root/installs.log; exit 1; }
'
probe='
bash scripts/run.sh >run.log 2>&1 &
run=$!
for _ in $(seq 1 3600); do
  grep -q "Screenshot:" run.log && break
  if ! kill -0 $run 2>/dev/null; then
    [ -d /out ] && cp run.log /out/
    tail run.log
    echo "run.sh ended before the window"
    exit 1
  fi
  sleep 0.5
done
grep -q "Screenshot:" run.log || { echo "no window within 30 minutes"; exit 1; }
ms=$(( ($(date +%s%N) - $(cat /root/started)) / 1000000 ))
before=$(cat /root/packages-before)
after=$(dpkg-query -W -f="\${Status}\n" | grep -c "install ok installed")
echo "run command: $((after - before)) packages installed ($before before), window after $((ms / 1000)).$(printf %03d $((ms % 1000))) s"
grep "Zandrel is running" run.log
[ -d /out ] && cp "$(sed -n "s/.*Screenshot: //p" run.log)" run.log /out/
kill $run 2>/dev/null || true
'
exec bash "$root/scripts/fresh-debian.sh" --prepare "$installs" --offline bash -c "$probe"
