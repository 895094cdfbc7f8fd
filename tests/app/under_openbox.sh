#!/usr/bin/env bash
# under_openbox.sh PROGRAM FUNCTION...: runs the Qt Test PROGRAM's functions
# under a real X server and window manager: an Xvfb of its own on a free
# display, openbox on it, and a settings folder of its own. Each FUNCTION runs
# in a process of its own, in order, on the same settings, as the program runs
# one day and the next. Status 77, which CTest counts as skipped, where Xvfb
# or openbox is not installed; every wait is bounded, and both servers go when
# it ends, however it ends.
set -euo pipefail
program=$1
shift
skipped=77
for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/test.sh installs it)"
    exit "$skipped"
  fi
done

# Waits up to $2 tenths of a second for the test $1 to hold.
within() {
  local tenths=$2
  while ! eval "$1"; do
    tenths=$((tenths - 1))
    if [ "$tenths" -le 0 ]; then return 1; fi
    sleep 0.1
  done
}

dir=$(mktemp -d)
xvfb=""
wm=""
run=""
finish() {
  local status=$?
  local pid
  for pid in $run $wm $xvfb; do kill "$pid" 2>/dev/null || true; done
  for pid in $run $wm $xvfb; do
    within '! kill -0 "$pid" 2>/dev/null' 50 || kill -KILL "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  if [ "$status" -ne 0 ] && [ -s "$dir/servers.log" ]; then
    echo "== Xvfb and openbox said:"
    cat "$dir/servers.log"
  fi
  rm -rf "$dir"
  exit "$status"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

# Xvfb writes the display it found free to the file; -nolisten tcp keeps it
# to this machine's socket.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display" >>"$dir/servers.log" 2>&1 &
xvfb=$!
if ! within '[ -s "$dir/display" ]' 100; then
  echo "FAILED: Xvfb gave no display within 10 s"
  exit 1
fi
display=":$(head -n 1 "$dir/display")"

# openbox runs its start-up command once it manages the screen. Its own
# configuration is the system's: XDG_CONFIG_HOME has no openbox folder.
mkdir -m 700 "$dir/config" "$dir/runtime"
DISPLAY=$display XDG_CONFIG_HOME=$dir/config openbox --sm-disable \
  --startup "touch $dir/managing" >>"$dir/servers.log" 2>&1 &
wm=$!
if ! within '[ -e "$dir/managing" ]' 100; then
  echo "FAILED: openbox did not manage $display within 10 s"
  exit 1
fi

# Each function runs, whether or not the one before passed: a run that
# opened the window in the wrong place leaves the next one its place. It runs
# in the background, as bash takes a signal only after the command in the
# foreground has ended, but at once in wait.
failed=0
for function in "$@"; do
  echo "== $function"
  env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_QPA_PLATFORMTHEME \
    DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$dir/config" \
    XDG_RUNTIME_DIR="$dir/runtime" timeout 60 "$program" "$function" &
  run=$!
  wait "$run" || failed=1
  run=""
done
exit "$failed"
