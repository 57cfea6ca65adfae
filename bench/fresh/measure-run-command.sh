#!/usr/bin/env bash
# Measures the README's run command on a fresh Debian 12 (scripts/fresh-debian.sh): how many
# packages it installs and how long it takes until Zandrel's window is up (the screenshot
# run.sh takes when there is no display). Prints both; with ZANDREL_FRESH_OUT=DIR the
# screenshot is copied there.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
probe='
before=$(dpkg-query -W -f="\${Status}\n" | grep -c "install ok installed")
start=$(date +%s%N)
bash scripts/run.sh >run.log 2>&1 &
run=$!
for _ in $(seq 1 3600); do
  grep -q "Screenshot:" run.log && break
  kill -0 $run 2>/dev/null || { cat run.log; [ -d /out ] && cp run.log /out/; echo "run.sh ended before the window"; exit 1; }
  sleep 0.5
done
grep -q "Screenshot:" run.log || { echo "no window within 30 minutes"; exit 1; }
ms=$(( ($(date +%s%N) - start) / 1000000 ))
after=$(dpkg-query -W -f="\${Status}\n" | grep -c "install ok installed")
echo "run command: $((after - before)) packages installed ($before before), window after $((ms / 1000)).$(printf %03d $((ms % 1000))) s"
shot=$(sed -n "s/.*Screenshot: //p" run.log)
ls -l "$shot"
[ -d /out ] && cp "$shot" run.log /out/
kill $run 2>/dev/null || true
'
exec bash "$root/scripts/fresh-debian.sh" bash -c "$probe"
