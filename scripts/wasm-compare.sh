#!/usr/bin/env bash
# The byte-for-byte check: random batch lines (scripts/random-lines.js) through
# the native tolvane-calc and the WebAssembly one under Node.js, decimal and
# --feet, each without and with --more; any byte that differs fails, and the
# lines that differ are shown with their input.
#   bash scripts/wasm-compare.sh [LINES_PER_RUN [SEED]]   (default 30000 and 1)
set -euo pipefail
cd "$(dirname "$0")/.."

lines=${1:-30000}
seed=${2:-1}
source scripts/packages.sh
bash scripts/install-deps.sh "${CLI_PACKAGES[@]}" "${WASM_PACKAGES[@]}"

jobs=$(nproc)
cmake --preset cli >/dev/null
cmake --build --preset cli -j "$jobs" >/dev/null
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j "$jobs" --target tolvane-calc >/dev/null
native=build/cli/cli/tolvane-calc
wasm=(node build/wasm/cli/tolvane-calc.js)

work=build/wasm/compare
rm -rf "$work"
mkdir -p "$work"
failed=0
total=0
start=$SECONDS
for format in decimal feet; do
  node scripts/random-lines.js "$format" "$lines" "$seed" >"$work/$format.in"
  flags=()
  [ "$format" = feet ] && flags=(--feet)
  for more in "" --more; do
    name="$format${more}"
    "$native" --batch "${flags[@]}" $more <"$work/$format.in" >"$work/$name.native" &
    "${wasm[@]}" --batch "${flags[@]}" $more <"$work/$format.in" >"$work/$name.wasm"
    wait $!
    total=$((total + lines))
    if cmp -s "$work/$name.native" "$work/$name.wasm"; then
      echo "$name: $lines lines, the same bytes"
    else
      failed=1
      echo "$name: the outputs differ (input, native, WebAssembly):"
      paste -d '\n' "$work/$format.in" "$work/$name.native" "$work/$name.wasm" |
        awk 'NR % 3 == 1 { input = $0 } NR % 3 == 2 { native = $0 }
             NR % 3 == 0 && native != $0 { if (++shown <= 20) { print "  " input; print "    " native; print "    " $0 } }
             END { print "  " shown " lines differ" }'
    fi
  done
done
echo "compared $total lines in $((SECONDS - start)) s"
exit "$failed"
