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

# Root may write any file, so the tests of a file the user may not write skip
# as root; run as root, this runs them again as an unprivileged user, on copies
# of the test programs in a folder of that user's (it may not read the work
# tree). Each must run and pass, not skip.
unprivileged_tests() {
  if [ "$(id -u)" -ne 0 ]; then return 0; fi
  echo "== the tests of a file the user may not write, as an unprivileged user"
  local user=tolvane-ci
  id -u "$user" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
  local copy status=0 program log
  copy=$(mktemp -d)
  cp build/test/tests/core/calc_tests build/test/tests/cli/cli_tests build/test/cli/tolvane-calc "$copy"
  chown -R "$user" "$copy"
  for program in calc_tests cli_tests; do
    if ! log=$(cd "$copy" && runuser -u "$user" -- env TOLVANE_CALC_PATH="$copy/tolvane-calc" \
      "./$program" --gtest_filter='*MayNotWrite*' 2>&1); then
      status=1
    elif grep -q '^\[  SKIPPED \]' <<<"$log" || ! grep -q '^\[  PASSED  \] [1-9]' <<<"$log"; then
      status=1
    fi
    echo "$log"
  done
  rm -rf "$copy"
  if [ "$status" -ne 0 ]; then
    echo "the tests as an unprivileged user failed, skipped or did not run" >&2
  fi
  return "$status"
}

jobs=$(nproc)
cmake --preset test
cmake --build --preset test -j "$jobs"
if ! $full; then
  ctest --preset test -j "$jobs"
  unprivileged_tests
  exit 0
fi
ctest --preset test -j "$jobs" -LE exhaustive
unprivileged_tests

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
