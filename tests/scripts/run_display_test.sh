#!/usr/bin/env bash
# scripts/run.sh (given as $1) with no display to open its window on: one
# sentence and status 1, before anything is installed or built.
set -euo pipefail
script=$1
status=0
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$script" 2>&1 >/dev/null) || status=$?
want="Tolvane needs a desktop display: run it in an X or Wayland session, or under xvfb-run (xvfb-run bash scripts/run.sh)."
if [ "$status" != 1 ] || [ "$err" != "$want" ]; then
  echo "FAILED: status $status, stderr:"
  echo "$err"
  exit 1
fi
echo "run.sh: no display told in one sentence"
