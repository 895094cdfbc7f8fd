#!/usr/bin/env bash
# Builds the web page, the core in WebAssembly with the page's files, into
# build/web/web/page (plain static files) and serves it on
# http://127.0.0.1:8080 until Ctrl+C.
#   bash scripts/web.sh           build and serve
#   bash scripts/web.sh --build   build only
#   bash scripts/web.sh --test    build, then the browser tests (headless Chromium)
#   bash scripts/web.sh --screenshots   build, then the README's pictures into docs/
#   bash scripts/web.sh --bench   build, then the time of one Calc in the page
set -euo pipefail
cd "$(dirname "$0")/.."

mode=serve
case "${1:-}" in
  "") ;;
  --build) mode=build ;;
  --test) mode=test ;;
  --screenshots) mode=screenshots ;;
  --bench) mode=bench ;;
  *)
    echo "usage: bash scripts/web.sh [--build | --test | --screenshots | --bench]" >&2
    exit 2
    ;;
esac

source scripts/packages.sh
packages=("${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}")
if [ "$mode" != serve ] && [ "$mode" != build ]; then packages+=("${WEB_TEST_PACKAGES[@]}"); fi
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
cmake --preset wasm -B build/web -DTOLVANE_BUILD_TESTS=OFF \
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
    /usr/bin/python3 bench/web_calc_bench.py --page "$page"
    ;;
  serve)
    echo "Serving $page on http://127.0.0.1:8080 (Ctrl+C stops it)"
    cd "$page"
    exec /usr/bin/python3 -m http.server 8080 --bind 127.0.0.1
    ;;
esac
