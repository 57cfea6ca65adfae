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
# A window mapped while openbox is still starting can stay unmapped: Zandrel starts once
# openbox runs its start-up command, which it does when it manages windows.
ready=$(mktemp -u)
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
for _ in $(seq 1 100); do
  [ -e "$ready" ] && break
  sleep 0.1
done
rm -f "$ready"
"$root/build/bin/zandrel" "$@" &
pid=$!
# The first window Zandrel shows: its frame, or on a first start the Options. The very first
# start on a machine also builds the font cache, which can take a while.
shown=""
for _ in $(seq 1 1200); do
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    echo "Zandrel ended (status $status) before it showed a window." >&2
    exit 1
  fi
  # Zandrel's windows by their class, each asked for its map state (xdotool's own search
  # misses windows of a process that has several).
  for window in $(xwininfo -root -tree 2>/dev/null | awk '/\("zandrel" "Zandrel"\)/ {print $1}'); do
    if xwininfo -id "$window" 2>/dev/null | grep -q "Map State: IsViewable"; then
      shown=$window
      break
    fi
  done
  [ -n "$shown" ] && break
  sleep 0.1
done
if [ -z "$shown" ]; then
  echo "Zandrel (pid $pid) showed no window within 120 seconds." >&2
  kill "$pid"
  exit 1
fi
sleep 1 # the window's first paint
shot=$root/build/zandrel-screenshot.png
/usr/bin/import -window root "$shot"
echo "Zandrel is running (pid $pid) and shows \"$(xdotool getwindowname "$shown")\". Screenshot: $shot"
echo "Press Ctrl+C to stop."
wait $pid
