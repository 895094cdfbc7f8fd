#!/usr/bin/env bash
# Installs the Debian packages given as arguments that are not installed yet
# (with sudo when not root).
set -euo pipefail

missing=()
for package in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Cannot install ${missing[*]}: run as root, or install sudo." >&2
    exit 1
  fi
  sudo=(sudo)
fi
# A desktop's own updates can hold dpkg's lock for minutes; apt-get then waits
# for it (silently, with -qq) instead of failing at once.
apt=(apt-get -o DPkg::Lock::Timeout=300)
echo "Installing: ${missing[*]}"
echo "If another package manager is busy, this waits for it, up to 5 minutes."
# apt-get update takes the package lists' lock without waiting for it (the
# timeout above is dpkg's), and a fresh machine's daily update holds it for a
# while: on that error it tries again every 5 seconds, up to 5 minutes.
tries=0
while true; do
  # Its errors are read here; what it prints goes out as it is.
  status=0
  { errors=$("${sudo[@]}" "${apt[@]}" update -qq 2>&1 1>&3 3>&-) || status=$?; } 3>&1
  if [ "$status" -eq 0 ]; then
    [ -n "$errors" ] && printf '%s\n' "$errors" >&2
    break
  fi
  tries=$((tries + 1))
  if [[ "$errors" != *"Could not get lock"* ]] || [ "$tries" -ge 60 ]; then
    printf '%s\n' "$errors" >&2
    exit "$status"
  fi
  [ "$tries" -eq 1 ] && echo "Another update holds the package lists; waiting for it."
  sleep 5
done
# sudo clears the environment, so the setting goes in through env.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
