#!/usr/bin/env bash
# Builds Tolvane with warnings as errors and runs every test. With --full (what
# CI runs) the exhaustive sweeps run as a step of their own, and then all the
# core tests built with the sanitizers, each fuzz target for a minute, and the
# checks of the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

full=false
case "${1:-}" in
  "") ;;
  --full) full=true ;;
  *)
    echo "usage: bash scripts/test.sh [--full]" >&2
    exit 2
    ;;
esac

source scripts/packages.sh
packages=("${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}")
if $full; then packages+=("${FULL_PACKAGES[@]}"); fi
bash scripts/install-deps.sh "${packages[@]}"

jobs=$(nproc)
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_WERROR=ON
cmake --build build/test -j "$jobs"
if ! $full; then
  QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure -j "$jobs"
  exit 0
fi
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure -j "$jobs" -LE exhaustive

echo "== exhaustive sweeps"
ctest --test-dir build/test --output-on-failure -j "$jobs" -L exhaustive --no-tests=ignore

echo "== core tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_SANITIZE=ON \
  -DTOLVANE_BUILD_APP=OFF -DTOLVANE_BUILD_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

bash scripts/fuzz.sh 60

echo "== the Debian package"
bash scripts/package-check.sh
