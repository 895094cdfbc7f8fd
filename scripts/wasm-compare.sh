#!/usr/bin/env bash
# The byte-for-byte check: random batch lines (scripts/random-lines.js) through
# the native tolvane-calc and the WebAssembly one under Node.js, decimal and
# --feet, each without and with --more, and the first TABLES lines of each
# that solve as single solves with both layout tables; any byte that differs
# fails, and the lines that differ are shown with their input.
#   bash scripts/wasm-compare.sh [LINES_PER_RUN [SEED [TABLES]]]   (30000, 1, 100)
set -euo pipefail
cd "$(dirname "$0")/.."
# The WebAssembly program knows no locale but C.UTF-8: both write ".".
export LC_ALL=C.UTF-8

lines=${1:-30000}
seed=${2:-1}
tables=${3:-100}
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
             END { print "  " shown " lines differ" }' || true
    fi
  done
done
# The tables (and their status and messages) of single solves.
solveTables() {
  local format=$1 first second step feet=()
  shift
  [ "$format" = feet ] && feet=(--feet)
  paste "$work/$format.in" "$work/$format.native" | awk -F '\t' -v n="$tables" '$3 == "ok" && n-- > 0' |
    while IFS=$'\t' read -r first second _; do
    step=$([ "$format" = feet ] && echo "1-7" || echo "0.37")
    for table in "--more --ordinates $step" "--stakeout $step --csv"; do
      echo "== $first $second $table"
      # shellcheck disable=SC2086
      "$@" "${feet[@]}" $table -- "$first" "$second" 2>&1 && echo "status 0" || echo "status $?"
    done
  done
}
for format in decimal feet; do
  solveTables "$format" "$native" >"$work/$format.tables.native" &
  solveTables "$format" "${wasm[@]}" >"$work/$format.tables.wasm"
  wait $!
  if cmp -s "$work/$format.tables.native" "$work/$format.tables.wasm"; then
    echo "$format tables: $tables solves, the same bytes"
  else
    failed=1
    echo "$format tables differ:"
    diff "$work/$format.tables.native" "$work/$format.tables.wasm" | head -n 40 || true
  fi
done
echo "compared $total lines and $((4 * tables)) tables in $((SECONDS - start)) s"
exit "$failed"
