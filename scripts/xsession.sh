#!/usr/bin/env bash
# Sourced: starts a virtual X server on a free display when there is no
# display, and stops it when the calling script ends.
start_virtual_display() {
  local number
  for number in $(seq 90 140); do
    [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ] && continue
    Xvfb ":${number}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":${number}"
    for _ in $(seq 1 50); do
      xdpyinfo >/dev/null 2>&1 && break
      sleep 0.1
    done
    trap 'kill $XVFB_PID 2>/dev/null || true' EXIT
    return 0
  done
  echo "No free display for Xvfb" >&2
  return 1
}
