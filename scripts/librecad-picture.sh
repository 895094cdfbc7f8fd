#!/usr/bin/env bash
# Retakes docs/dxf-template-librecad.png: the full-size arch template that
# tolvane-calc writes, opened in LibreCAD on a virtual X server. Installs
# nothing; it needs librecad, Xvfb, openbox, xdotool and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for tool in librecad Xvfb openbox xdotool import convert; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
  echo "librecad-picture.sh: not installed: ${missing[*]}" >&2
  exit 1
fi

calc=build/cli/cli/tolvane-calc
if [[ ! -x $calc ]]; then
  cmake --preset cli
  cmake --build --preset cli -j 3
fi

work=$(mktemp -d -t tolvane-template.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# An arch of 1600 mm span and 400 mm rise, an ordinate every 100 mm.
"$calc" --dxf-template "$work/arch.dxf" --unit mm --ordinates 100 \
  radius=1000 chord=1600 >/dev/null

# A home of its own, marked as started before, so LibreCAD shows no Welcome
# dialog and the user's settings stay untouched.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME/.config/LibreCAD" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$HOME/.config/LibreCAD/LibreCAD.conf" <<'EOF'
[Appearance]
Language=en
LanguageCmd=en

[Defaults]
Unit=Millimeter

[Startup]
FirstLoad=0
EOF

exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1200x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
DISPLAY=:$(head -1 "$work/display")
export DISPLAY
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

(cd "$work" && exec librecad arch.dxf) >"$work/librecad.log" 2>&1 &
pids+=($!)
# Wait up to a minute for the drawing's window, dismissing the first-start
# dialog should this LibreCAD still show one before it.
window=
for _ in $(seq 120); do
  window=$(xdotool search --onlyvisible --name '^LibreCAD - \[arch\.dxf\]' | head -1 || true)
  [[ -n $window ]] && break
  for dialog in $(xdotool search --onlyvisible --name '^Welcome$' || true); do
    xdotool windowactivate --sync "$dialog" key Return
  done
  sleep 0.5
done
if [[ -z $window ]]; then
  echo "librecad-picture.sh: LibreCAD showed no window for arch.dxf:" >&2
  cat "$work/librecad.log" >&2
  exit 1
fi
# Fill the screen, less openbox's title bar, so the drawing gets the room.
xdotool windowactivate --sync "$window" windowmove --sync "$window" 0 0 \
  windowsize --sync "$window" 1200 780
sleep 3
xdotool key --clearmodifiers alt+v a # View > Auto Zoom
sleep 3

import -window root "$work/screen.png"
mkdir -p docs
convert "$work/screen.png" -resize 900x -colors 128 -strip \
  docs/dxf-template-librecad.png

# LibreCAD's own start-up chatter, less what it says on every start.
grep -v -e '^RS_DEBUG' -e XDG_RUNTIME_DIR -e 'iCCP: known incorrect sRGB' \
  -e 'QLayout: Attempting to add QLayout' -e 'nullptr lastLayer' \
  "$work/librecad.log" || true
echo "wrote docs/dxf-template-librecad.png ($(stat -c %s docs/dxf-template-librecad.png) bytes)"
