#!/usr/bin/env bash
# Builds Tolvane and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-deps.sh "${BUILD_PACKAGES[@]}"

cmake --preset run
cmake --build --preset run -j "$(nproc)"
exec build/run/app/tolvane
