#!/usr/bin/env bash
# Takes the README's screenshots of the real window on a virtual X server and
# writes them to docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${SCREENSHOT_PACKAGES[@]}"

cmake --preset screenshots
cmake --build --preset screenshots -j "$(nproc)"
mkdir -p docs
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb build/screenshots/tests/app/take_screenshots docs
