#!/usr/bin/env bash
# Builds Tolvane and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."
# Said before the build, and in place of Qt's "could not connect to display".
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Tolvane needs a desktop display: run it in an X or Wayland session, or under xvfb-run (xvfb-run bash scripts/run.sh)." >&2
  exit 1
fi
source scripts/packages.sh
bash scripts/install-deps.sh "${BUILD_PACKAGES[@]}"

cmake --preset run
cmake --build --preset run -j "$(nproc)"
exec build/run/app/tolvane
