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
"${sudo[@]}" "${apt[@]}" update -qq
# sudo clears the environment, so the setting goes in through env.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
