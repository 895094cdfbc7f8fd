#!/usr/bin/env bash
# scripts/librecad-picture.sh (given as $1) on a machine short of its tools:
# it names each missing one, exits 1 and leaves the picture as it was.
set -euo pipefail
script=$1
picture=$(dirname "$script")/../docs/dxf-template-librecad.png
before=$(sha256sum "$picture" 2>/dev/null || true)
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
ln -s "$(command -v dirname)" "$bin/dirname"
failed=0
# case name | the tools present, as stand-ins that do nothing | stderr wanted
while IFS='|' read -r name present want; do
  for tool in Xvfb openbox xdotool import convert librecad; do rm -f "$bin/$tool"; done
  for tool in $present; do printf '#!/bin/sh\nexit 0\n' >"$bin/$tool"; chmod +x "$bin/$tool"; done
  status=0
  err=$(PATH=$bin "$(command -v bash)" "$script" 2>&1 >/dev/null) || status=$?
  if [ "$status" != 1 ] || [ "$err" != "$want" ]; then
    echo "FAILED $name: status $status, stderr:"
    echo "$err"
    failed=1
  fi
done <<'CASES'
no LibreCAD|Xvfb openbox xdotool import convert|librecad-picture.sh: not installed: librecad
no LibreCAD nor xdotool|Xvfb openbox import convert|librecad-picture.sh: not installed: librecad xdotool
nothing but bash|         |librecad-picture.sh: not installed: librecad Xvfb openbox xdotool import convert
CASES
after=$(sha256sum "$picture" 2>/dev/null || true)
if [ "$before" != "$after" ]; then
  echo "FAILED: the picture changed"
  failed=1
fi
[ "$failed" = 0 ] && echo "librecad-picture.sh: each missing tool named, nothing written"
exit "$failed"
