#!/usr/bin/env bash
# Installs what is missing, builds Zandrel and starts it. Without a display it
# runs on a virtual X server and saves a screenshot to show that it works.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$root/scripts/install-deps.sh" run
else
  "$root/scripts/install-deps.sh" run display
fi
# The program alone: the tests and benchmarks are the test command's.
"$root/scripts/build.sh" "$root/build" -DZANDREL_TESTS=OFF -DZANDREL_BENCHMARKS=OFF
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/bin/zandrel" "$@"
fi

source "$root/scripts/xsession.sh"
start_virtual_display
echo "No display found: Zandrel runs on the virtual X server $DISPLAY."
openbox >/dev/null 2>&1 &
"$root/build/bin/zandrel" "$@" &
pid=$!
for _ in $(seq 1 100); do
  xdotool search --name '^Zandrel$' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 2
shot=$root/build/zandrel-screenshot.png
/usr/bin/import -window root "$shot"
echo "Zandrel is running (pid $pid). Screenshot: $shot"
echo "Press Ctrl+C to stop."
wait $pid
