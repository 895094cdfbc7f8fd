#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it as a
# distribution would: the desktop entry, the AppStream data, lintian, the
# manual pages, the icons, and the programs run from the unpacked package.
# scripts/test.sh --full runs it last.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-deps.sh "${PACKAGE_CHECK_PACKAGES[@]}"

deb=$(bash scripts/package.sh)
version=$(dpkg-deb -f "$deb" Version)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
failed=false
fail() {
  echo "FAILED: $*" >&2
  failed=true
}

echo "== desktop entry"
entries=("$root"/usr/share/applications/*.desktop)
desktop-file-validate "${entries[@]}" || fail "desktop-file-validate"

echo "== AppStream data"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
# The whole tree: the metainfo's desktop entry and icons are there as well.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
# With screenshots, as a build that names where they are published has them.
cmake -S . -B build/package-screenshots -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=OFF \
  -DTOLVANE_SCREENSHOT_URL=https://tolvane.example/docs/ >/dev/null
appstreamcli validate --no-net build/package-screenshots/data/*.metainfo.xml ||
  fail "appstreamcli validate with screenshots"

echo "== lintian"
# Info tags are shown too; an error or a warning fails.
lintian --display-info --fail-on error,warning "$deb" || fail "lintian"

echo "== manual pages"
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$warnings"
    fail "man --warnings on ${page##*/}"
  fi
done
# Every option of tolvane-calc --help has an item of its own in the manual
# page: a .TP paragraph whose tag is the option.
items=$(gzip -dc "$root"/usr/share/man/man1/tolvane-calc.1.gz | awk 'tag { print } { tag = $0 == ".TP" }')
for option in $("$root"/usr/bin/tolvane-calc --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
  grep -qE -- "^\\.BI? ${option//-/\\\\-}( |$)" <<<"$items" || fail "tolvane-calc(1) has no item for $option"
done

echo "== icons"
icon=$(sed -n 's/^Icon=//p' "${entries[0]}")
for size in 16 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "no $size x $size icon $icon.png"
done

echo "== the programs from the unpacked package"
answer=$("$root"/usr/bin/tolvane-calc --version)
echo "$answer"
[ "$answer" = "Version $version" ] || fail "tolvane-calc --version says \"$answer\", the package is $version"
"$root"/usr/bin/tolvane-calc arc=10 angle=90 | grep -qx 'Radius      6.36620' || fail "tolvane-calc arc=10 angle=90"
# The window starts and runs until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root"/usr/bin/tolvane || status=$?
[ "$status" -eq 124 ] || fail "tolvane ended with status $status before it was stopped"
# Its dependencies can be installed here.
apt-get install --simulate -qq "$deb" >/dev/null || fail "apt-get install --simulate $deb"

if $failed; then exit 1; fi
echo "The package $deb passed every check."
