#!/usr/bin/env bash
# Builds Tolvane and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-deps.sh "${BUILD_PACKAGES[@]}"

cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=OFF
cmake --build build/run -j "$(nproc)" --target tolvane
exec build/run/app/tolvane
