#!/usr/bin/env bash
# Builds the web page, the core in WebAssembly with the page's files, into
# build/web/web/page (plain static files) and serves it on
# http://127.0.0.1:8080 (or the port given) until Ctrl+C.
#   bash scripts/web.sh           build and serve
#   bash scripts/web.sh --port N  build and serve on port N
#   bash scripts/web.sh --build   build only
#   bash scripts/web.sh --test    build, then the browser tests (headless Chromium)
#   bash scripts/web.sh --screenshots   build, then the README's pictures into docs/
#   bash scripts/web.sh --bench   build, then the time of one Calc in the page, of
#                                 the first load on a slow phone and of the
#                                 WebAssembly tolvane-calc's batch
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: bash scripts/web.sh [--port N] [--build | --test | --screenshots | --bench]"
mode=serve
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build) mode=build ;;
    --test) mode=test ;;
    --screenshots) mode=screenshots ;;
    --bench) mode=bench ;;
    --port)
      if [ $# -lt 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]] || [ "$2" -lt 1 ] || [ "$2" -gt 65535 ]; then
        echo "web.sh: --port needs a port number from 1 to 65535" >&2
        echo "$usage" >&2
        exit 2
      fi
      port=$2
      shift
      ;;
    -h | --help)
      sed -n '2,12s/^# \{0,1\}//p' "$0"
      exit 0
      ;;
    *)
      echo "$usage" >&2
      exit 2
      ;;
  esac
  shift
done

# A busy port is said before the build, not after it.
if [ "$mode" = serve ]; then /usr/bin/python3 scripts/serve_page.py --check --port "$port" || exit 1; fi

source scripts/packages.sh
packages=("${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}")
if [ "$mode" != serve ] && [ "$mode" != build ]; then packages+=("${WEB_TEST_PACKAGES[@]}"); fi
# The benchmark compares with the native Calc, which Google Benchmark measures.
if [ "$mode" = bench ]; then packages+=("${TEST_PACKAGES[@]}"); fi
bash scripts/install-deps.sh "${packages[@]}"

if ! cmake --list-presets 2>/dev/null | grep -q '"wasm"'; then
  echo "skipped: the web page needs the WebAssembly build (preset wasm), which this tree has not yet"
  [ "$mode" = test ] && exit 0
  exit 1
fi

jobs=${JOBS:-$(nproc)}
page=build/web/web/page
# Emscripten's JavaScript optimiser finds Debian's acorn there.
export NODE_PATH=/usr/share/nodejs

# The icons come from the window's picture through the native scale_icon.
cmake --preset release >/dev/null
cmake --build --preset release --target scale_icon -j "$jobs" >/dev/null
# The core optimised with the binding as one program (-flto), at -O2: a
# smaller download than -O3's that calculates as fast.
cmake --preset wasm -B build/web -DTOLVANE_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG -flto" -DCMAKE_EXE_LINKER_FLAGS=-flto \
  -DTOLVANE_SCALE_ICON="$PWD/build/release/data/scale_icon" >/dev/null
cmake --build build/web --target tolvane_page -j "$jobs"

case "$mode" in
  build)
    # What a browser fetches the first time, each file compressed on its own.
    total=0
    for file in "$page"/*; do total=$((total + $(gzip -9c "$file" | wc -c))); done
    echo "The page is in $page: $(du -cb "$page"/* | tail -1 | cut -f1) bytes, $total with gzip"
    ;;
  test | screenshots)
    # The page's answers are checked against tolvane-calc's.
    cmake --preset cli >/dev/null
    cmake --build --preset cli -j "$jobs" >/dev/null
    tests=(--screenshots build/web/screenshots)
    [ "$mode" = screenshots ] && tests=(--screenshots docs Screenshots)
    # Debian's Python, where python3-selenium is.
    /usr/bin/python3 tests/web/page_test.py --page "$page" --calc build/cli/cli/tolvane-calc \
      "${tests[@]}"
    ;;
  bench)
    # The native Calc of the same pairs, for the ratios.
    cmake --preset bench >/dev/null
    cmake --build --preset bench --target calc_bench -j "$jobs" >/dev/null
    /usr/bin/python3 bench/web_calc_bench.py --page "$page" --calc-bench build/bench/bench/calc_bench
    /usr/bin/python3 bench/web_load_bench.py --page "$page"
    # The batch of the WebAssembly tolvane-calc under Node.js against the native one.
    cmake --preset cli >/dev/null
    cmake --build --preset cli -j "$jobs" >/dev/null
    cmake --preset wasm >/dev/null
    cmake --build --preset wasm --target tolvane-calc -j "$jobs" >/dev/null
    /usr/bin/python3 bench/wasm_batch_bench.py --native build/cli/cli/tolvane-calc \
      --wasm build/wasm/cli/tolvane-calc.js
    ;;
  serve)
    exec /usr/bin/python3 scripts/serve_page.py --port "$port" "$page"
    ;;
esac
