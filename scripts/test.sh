#!/usr/bin/env bash
# Builds Tolvane with warnings as errors and runs every test. With --full (what
# CI runs) the exhaustive sweeps run as a step of their own, and then all the
# core tests built with the sanitizers, the core's tests in WebAssembly under
# Node.js and the byte-for-byte check of the two tolvane-calc programs, each
# fuzz target for a minute, and the checks of the Debian package.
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
if $full; then packages+=("${FULL_PACKAGES[@]}" "${WASM_PACKAGES[@]}"); fi
bash scripts/install-deps.sh "${packages[@]}"

jobs=$(nproc)
cmake --preset test
cmake --build --preset test -j "$jobs"
if ! $full; then
  ctest --preset test -j "$jobs"
  exit 0
fi
ctest --preset test -j "$jobs" -LE exhaustive

echo "== exhaustive sweeps"
ctest --preset test -j "$jobs" -L exhaustive --no-tests=ignore

echo "== core tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

echo "== the core's tests in WebAssembly, under Node.js"
cmake --preset wasm
cmake --build --preset wasm -j "$jobs"
ctest --preset wasm -j "$jobs"

echo "== native and WebAssembly tolvane-calc, byte for byte"
bash scripts/wasm-compare.sh

bash scripts/fuzz.sh 60

echo "== the web page in headless Chromium"
bash scripts/web.sh --test

echo "== the Debian package"
bash scripts/package-check.sh
