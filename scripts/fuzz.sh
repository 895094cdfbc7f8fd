#!/usr/bin/env bash
# Builds the fuzz targets with clang-14 and libFuzzer in build/fuzz and runs
# each for the given number of seconds (default 60) on a copy of its corpus and
# regression inputs, so the repository is left as it is. Fails on any finding:
# the input is kept in build/fuzz/run/<target>/findings/ and, once the fault is
# fixed, belongs in fuzz/regressions/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"

# The most each target reads: one box text, a Real48's six bytes, or two box
# texts behind the bytes that choose the pair and the format.
declare -A max_len=([read_decimal]=300 [convert1]=300 [convert2]=6 [calc]=600 [dms_angle]=300
  [station]=300 [bearing]=300 [north_east]=300 [curve]=600 [through]=600 [ahead_bearing]=600
  [chain]=1200)
failed=()
for target in read_decimal convert1 convert2 calc dms_angle station bearing north_east curve \
  through ahead_bearing chain; do
  work=build/fuzz/run/$target
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/findings"
  cp fuzz/corpus/"$target"/* "$work/corpus/"
  if [ -d fuzz/regressions/"$target" ]; then cp fuzz/regressions/"$target"/* "$work/corpus/"; fi

  echo "== fuzz_$target for ${seconds}s"
  if build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="${max_len[$target]}" -print_final_stats=1 -artifact_prefix="$work/findings/" \
    "$work/corpus" >"$work/log" 2>&1; then
    grep -E '^(Done|stat::new_units_added)' "$work/log" || true
  else
    tail -n 60 "$work/log"
    echo "fuzz_$target found a fault; its input is in $work/findings/"
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}"
  exit 1
fi
echo "fuzzing: no findings"
