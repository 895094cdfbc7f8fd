#!/usr/bin/env bash
# Builds the benchmarks in Release and runs every one; each prints its ratios
# to its baseline after its table. Arguments go to every benchmark executable
# (default: five repetitions, medians only).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

cmake --preset bench
cmake --build --preset bench -j "$(nproc)"

[ $# -eq 0 ] && set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
for bench in $(find build/bench/bench -maxdepth 1 -type f -executable -name '*_bench' | sort); do
  echo "== ${bench##*/}"
  "$bench" "$@"
done
