#!/usr/bin/env bash
# The byte-for-byte check: random batch lines (scripts/random-lines.js) through
# the native tolvane-calc and the WebAssembly one under Node.js, decimal and
# --feet, each without and with --more; a third as many of the nine knowns'
# lines (DMS angles; --more with --major); a third of the lines again at a
# chosen precision; 300 of the nine knowns' lines on each of two degree bases;
# and the first TABLES lines of each that solve as single solves with both
# layout tables, and with stations for the nine knowns' lines (lines beside the
# curve too, with and without its points); then three times TABLES single
# solves from the road's directions (two bearings and a known, or a PC, PI and
# PT), and as many chains of two to five arcs; twice TABLES of the nine
# knowns' curves and TABLES through three points written as LandXML and point
# files to standard output; then DXF files on standard output, of the curve
# and of the template, for TABLES lines of each format and TABLES curves
# through three points; and twice TABLES chains written as LandXML, points
# and DXF.
# Any byte that differs fails, and the lines that differ are shown with their
# input.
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
# Each run: the input, the options and the number of lines.
runs=()
for format in decimal feet route route-feet; do
  count=$lines
  case "$format" in route*) count=$((lines / 3)) ;; esac
  node scripts/random-lines.js "$format" "$count" "$seed" >"$work/$format.in"
  feet=""
  case "$format" in *feet) feet=--feet ;; esac
  extra=--more
  case "$format" in route*) extra="--more --major" ;; esac
  runs+=("$format|$format|$feet|$count" "$format|$format-more|$feet $extra|$count")
done
# The precision choices, on the first third of the lines.
head -n $((lines / 3)) "$work/decimal.in" >"$work/decimal-precise.in"
head -n $((lines / 3)) "$work/feet.in" >"$work/feet-precise.in"
runs+=("decimal-precise|decimal-precise|--more --decimals 12|$((lines / 3))"
  "feet-precise|feet-precise|--feet --more --decimals 3 --fraction 64|$((lines / 3))")
# The degree base, on a few hundred of the nine knowns' lines: the metric 20
# and a small base in feet.
head -n 300 "$work/route.in" >"$work/route-base.in"
head -n 300 "$work/route-feet.in" >"$work/route-feet-base.in"
runs+=("route-base|route-base-20|--more --degree-base 20|300"
  "route-feet-base|route-feet-base-0.5|--feet --more --major --degree-base 0.5|300")
for run in "${runs[@]}"; do
  IFS='|' read -r input name options count <<<"$run"
  # shellcheck disable=SC2086
  "$native" --batch $options <"$work/$input.in" >"$work/$name.native" &
  # shellcheck disable=SC2086
  "${wasm[@]}" --batch $options <"$work/$input.in" >"$work/$name.wasm"
  wait $!
  total=$((total + count))
  if cmp -s "$work/$name.native" "$work/$name.wasm"; then
    echo "$name: $count lines, the same bytes"
  else
    failed=1
    echo "$name: the outputs differ (input, native, WebAssembly):"
    paste -d '\n' "$work/$input.in" "$work/$name.native" "$work/$name.wasm" |
      awk 'NR % 3 == 1 { input = $0 } NR % 3 == 2 { native = $0 }
           NR % 3 == 0 && native != $0 { if (++shown <= 20) { print "  " input; print "    " native; print "    " $0 } }
           END { print "  " shown " lines differ" }' || true
  fi
done
# The tables (and their status and messages) of single solves; the nine
# knowns' lines also on a road, from a US station and from a metric one.
solveTables() {
  local format=$1 first second step feet=()
  shift
  case "$format" in *feet) feet=(--feet) ;; esac
  step=0.37
  [ ${#feet[@]} -gt 0 ] && step=1-7
  local layouts=("--more --ordinates $step" "--stakeout $step --csv") count=$tables
  case "$format" in
    route*)
      layouts+=("--pc 12+34.56 --interval 7.5" "--pi 1+234.567 --interval 20 --decimals 4 --csv"
        "--pi 1+234.567 --interval 20 --pi-at 5000,3000 --bearing N45dE --turn right --offset -3.5,3.5,0.125,-1e-3"
        "--pc 12+34.56 --interval 7.5 --turn left --offset -12,24.5,7.25 --decimals 9 --csv"
        "--pc 1+000.000 --interval 20 --degree-base 30")
      count=$((tables / 2))
      ;;
  esac
  paste "$work/$format.in" "$work/$format.native" | awk -F '\t' -v n="$count" '$3 == "ok" && n-- > 0' |
    while IFS=$'\t' read -r first second _; do
    for table in "${layouts[@]}"; do
      echo "== $first $second $table"
      # shellcheck disable=SC2086
      "$@" "${feet[@]}" $table -- "$first" "$second" 2>&1 && echo "status 0" || echo "status $?"
    done
  done
}
solves=0
for format in decimal feet route route-feet; do
  solveTables "$format" "$native" >"$work/$format.tables.native" &
  solveTables "$format" "${wasm[@]}" >"$work/$format.tables.wasm"
  wait $!
  solves=$((solves + $(grep -c '^== ' "$work/$format.tables.native" || true)))
  if cmp -s "$work/$format.tables.native" "$work/$format.tables.wasm"; then
    echo "$format tables: the same bytes"
  else
    failed=1
    echo "$format tables differ:"
    diff "$work/$format.tables.native" "$work/$format.tables.wasm" | head -n 40 || true
  fi
done
# The curve through three points, as single solves with and without its
# stations table: a tenth as many as the lines of a run, at most 600.
throughCount=$((lines / 10 < 600 ? lines / 10 : 600))
node scripts/random-lines.js through "$throughCount" "$seed" >"$work/through.in"
solveThrough() {
  local options=("" "--pc 12+34.56 --interval 7.5" "--decimals 12 --pc 0" "--feet --pc 1+00 --interval 20 --csv")
  local i=0
  while IFS=$'\t' read -r p1 p2 p3; do
    echo "== $p1 $p2 $p3 ${options[i % 4]}"
    # shellcheck disable=SC2086
    "$@" ${options[i % 4]} --through "$p1" --through "$p2" --through "$p3" 2>&1 && echo "status 0" || echo "status $?"
    i=$((i + 1))
  done <"$work/through.in"
}
solveThrough "$native" >"$work/through.native" &
solveThrough "${wasm[@]}" >"$work/through.wasm"
wait $!
solves=$((solves + throughCount))
if cmp -s "$work/through.native" "$work/through.wasm"; then
  echo "through: $throughCount solves, the same bytes"
else
  failed=1
  echo "through solves differ:"
  diff "$work/through.native" "$work/through.wasm" | head -n 40 || true
fi
# Single solves from the road's directions, each line the arguments of one.
node scripts/random-lines.js directions $((tables * 3)) "$seed" >"$work/directions.in"
solveDirections() {
  local args
  while IFS=$'\t' read -r -a args; do
    echo "== ${args[*]}"
    "$@" "${args[@]}" 2>&1 && echo "status 0" || echo "status $?"
  done <"$work/directions.in"
}
solveDirections "$native" >"$work/directions.native" &
solveDirections "${wasm[@]}" >"$work/directions.wasm"
wait $!
solves=$((solves + $(grep -c '^== ' "$work/directions.native" || true)))
if cmp -s "$work/directions.native" "$work/directions.wasm"; then
  echo "directions: the same bytes"
else
  failed=1
  echo "directions differ:"
  diff "$work/directions.native" "$work/directions.wasm" | head -n 40 || true
fi
# The files for other tools written to standard output, dated alike: the
# nine knowns' lines placed on the grid as LandXML and as point files in both
# orders, to 12 decimals too, and the curves through three points as LandXML.
export SOURCE_DATE_EPOCH=1700000000
solveExchange() {
  local options=(
    "--pi 1+234.567 --interval 20 --pi-at 5000,3000 --bearing N45dE --turn right --offset -3.5,3.5 --landxml -"
    "--pc 12+34.56 --interval 7.5 --pi-at 1e6,-2e5 --bearing 300 --turn left --unit usft --decimals 12 --landxml -"
    "--pi 0 --interval 3 --pi-at 5000,3000 --bearing 45 --turn left --offset 1.25 --points -"
    "--pi-at 10,20 --bearing S10dW --turn right --points - --points-order PENZD --first-point 1000")
  local first second i=0 p1 p2 p3
  paste "$work/route.in" "$work/route.native" | awk -F '\t' -v n="$((tables * 2))" '$3 == "ok" && n-- > 0' |
    while IFS=$'\t' read -r first second _; do
      echo "== $first $second ${options[i % 4]}"
      # shellcheck disable=SC2086
      "$@" ${options[i % 4]} -- "$first" "$second" 2>&1 && echo "status 0" || echo "status $?"
      i=$((i + 1))
    done
  head -n "$tables" "$work/through.in" | while IFS=$'\t' read -r p1 p2 p3; do
    echo "== $p1 $p2 $p3"
    "$@" --pc 0 --interval 5 --landxml - --through "$p1" --through "$p2" --through "$p3" 2>&1 &&
      echo "status 0" || echo "status $?"
  done
}
solveExchange "$native" >"$work/exchange.native" &
solveExchange "${wasm[@]}" >"$work/exchange.wasm"
wait $!
solves=$((solves + $(grep -c '^== ' "$work/exchange.native" || true)))
if cmp -s "$work/exchange.native" "$work/exchange.wasm"; then
  echo "exchange files: the same bytes"
else
  failed=1
  echo "exchange files differ:"
  diff "$work/exchange.native" "$work/exchange.wasm" | head -n 40 || true
fi
# Chains of two to five arcs, each line the arguments of one: three times
# TABLES of them.
node scripts/random-lines.js chain $((tables * 3)) "$seed" >"$work/chain.in"
solveChain() {
  local args
  while IFS=$'\t' read -r -a args; do
    echo "== ${args[*]}"
    "$@" "${args[@]}" 2>&1 && echo "status 0" || echo "status $?"
  done <"$work/chain.in"
}
solveChain "$native" >"$work/chain.native" &
solveChain "${wasm[@]}" >"$work/chain.wasm"
wait $!
solves=$((solves + $(grep -c '^== ' "$work/chain.native" || true)))
if cmp -s "$work/chain.native" "$work/chain.wasm"; then
  echo "chains: the same bytes"
else
  failed=1
  echo "chains differ:"
  diff "$work/chain.native" "$work/chain.wasm" | head -n 40 || true
fi
# DXF files on standard output: of the curve in its own frame and placed
# (near and far out on a grid, with stations and lines beside it), and of the
# full-size template in two units; TABLES of each format's lines that solve,
# and TABLES curves through three points.
solveDxf() {
  local format=$1 feet=() step=0.37 i=0
  shift
  case "$format" in *feet) feet=(--feet) step=1-7 ;; esac
  local layouts=("--dxf -"
    "--dxf - --pi 1+234.567 --interval 20 --pi-at 5000,3000 --bearing N45dE --turn right --offset -3.5,3.5"
    "--dxf - --unit usft --pc 12+34.56 --interval 7.5 --pc-at 1234567.891,7654321.123 --bearing 300 --turn left"
    "--dxf-template - --unit mm"
    "--dxf-template - --unit in --ordinates $step"
    "--dxf - --unit ft --pi-at 5000,3000 --bearing 45 --turn left")
  paste "$work/$format.in" "$work/$format.native" | awk -F '\t' -v n="$tables" '$3 == "ok" && n-- > 0' |
    while IFS=$'\t' read -r first second _; do
    local layout=${layouts[i % ${#layouts[@]}]}
    echo "== $first $second $layout"
    # shellcheck disable=SC2086
    "$@" "${feet[@]}" $layout -- "$first" "$second" 2>&1 && echo "status 0" || echo "status $?"
    i=$((i + 1))
  done
}
solveDxfThrough() {
  head -n "$tables" "$work/through.in" | while IFS=$'\t' read -r p1 p2 p3; do
    echo "== $p1 $p2 $p3"
    "$@" --dxf - --pc 1+00 --interval 20 --through "$p1" --through "$p2" --through "$p3" 2>&1 &&
      echo "status 0" || echo "status $?"
  done
}
for format in decimal feet route route-feet through; do
  if [ "$format" = through ]; then
    solveDxfThrough "$native" >"$work/$format.dxf.native" &
    solveDxfThrough "${wasm[@]}" >"$work/$format.dxf.wasm"
  else
    solveDxf "$format" "$native" >"$work/$format.dxf.native" &
    solveDxf "$format" "${wasm[@]}" >"$work/$format.dxf.wasm"
  fi
  wait $!
  solves=$((solves + $(grep -c '^== ' "$work/$format.dxf.native" || true)))
  if cmp -s "$work/$format.dxf.native" "$work/$format.dxf.wasm"; then
    echo "$format DXF: the same bytes"
  else
    failed=1
    echo "$format DXF differs:"
    diff "$work/$format.dxf.native" "$work/$format.dxf.wasm" | head -n 40 || true
  fi
done
# A chain's files on standard output: twice TABLES of the chain lines, each
# with LandXML, points or DXF in turn, without the CSV or the picture, which
# would take standard output too; placed on a grid where the line is not, but
# for the DXF, which is also drawn in the chain's own frame.
solveChainFiles() {
  local args kept file placed skip i=0
  local files=("--landxml -" "--points - --points-order PENZD" "--dxf -" "--dxf - --unit usft")
  head -n $((tables * 2)) "$work/chain.in" | while IFS=$'\t' read -r -a args; do
    kept=()
    placed=0
    skip=0
    for arg in "${args[@]}"; do
      if [ "$skip" = 1 ]; then
        skip=0
        continue
      fi
      case "$arg" in
        --csv) continue ;;
        --svg) skip=1 && continue ;;
        --pc-at | --pi-at) placed=1 ;;
      esac
      kept+=("$arg")
    done
    file=${files[i % ${#files[@]}]}
    if [ "$placed" = 0 ] && [ $((i % 4)) -lt 2 ]; then
      file="$file --pc-at 1000,2000 --bearing N30dW --turn left"
    fi
    echo "== $file ${kept[*]}"
    # shellcheck disable=SC2086
    "$@" $file "${kept[@]}" 2>&1 && echo "status 0" || echo "status $?"
    i=$((i + 1))
  done
}
solveChainFiles "$native" >"$work/chain-files.native" &
solveChainFiles "${wasm[@]}" >"$work/chain-files.wasm"
wait $!
solves=$((solves + $(grep -c '^== ' "$work/chain-files.native" || true)))
if cmp -s "$work/chain-files.native" "$work/chain-files.wasm"; then
  echo "chain files: the same bytes"
else
  failed=1
  echo "chain files differ:"
  diff "$work/chain-files.native" "$work/chain-files.wasm" | head -n 40 || true
fi
echo "compared $total lines and $solves tables in $((SECONDS - start)) s"
exit "$failed"
