#!/usr/bin/env bash
# Runs scripts/install-deps.sh (given as $1) against stand-ins for id, sudo,
# dpkg-query and apt-get, which write down how they were called instead of
# installing anything. It must pass for any user, not only root.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir "$bin"
for tool in bash env grep; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
# Writes the stand-in NAME from standard input. Only these are made
# executable: chmod on the links above would reach the system's own programs.
stand_in() {
  cat >"$bin/$1"
  chmod +x "$bin/$1"
}
# As dpkg-query -W -f='${Status}' PACKAGE: the status the case gives the
# package, or an error as for a package dpkg has never known.
stand_in dpkg-query <<'TOOL'
#!/bin/bash
package=${!#}
if [ -f "$STATUSES/$package" ]; then
  printf '%s' "$(<"$STATUSES/$package")"
else
  echo "dpkg-query: no packages found matching $package" >&2
  exit 1
fi
TOOL
stand_in id <<'TOOL'
#!/bin/bash
echo "$FAKE_UID"
TOOL
stand_in apt-get <<'TOOL'
#!/bin/bash
echo "apt-get $* (DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-})" >>"$CALLS"
TOOL
# Like the real sudo, it drops the caller's environment.
stand_in sudo <<'TOOL'
#!/bin/bash
echo "sudo $*" >>"$CALLS"
exec /usr/bin/env -i PATH="$PATH" CALLS="$CALLS" "$@"
TOOL

# What dpkg-query reports for each package in the next case; a package left
# out is one dpkg has never known.
declare -A dpkg_status=()
failures=0
# run NAME UID HAS_SUDO EXPECTED_STATUS EXPECTED_STDOUT EXPECTED_STDERR EXPECTED_CALLS
run() {
  local name=$1 uid=$2 has_sudo=$3 want_status=$4 want_out=$5 want_err=$6 want_calls=$7
  local status=0 package
  rm -rf "$work/statuses"
  mkdir "$work/statuses"
  for package in "${!dpkg_status[@]}"; do
    printf '%s' "${dpkg_status[$package]}" >"$work/statuses/$package"
  done
  dpkg_status=()
  [ "$has_sudo" = yes ] || mv "$bin/sudo" "$work/sudo.off"
  : >"$work/calls"
  FAKE_UID=$uid CALLS=$work/calls STATUSES=$work/statuses PATH=$bin DEBIAN_FRONTEND='' \
    "$bin/bash" "$script" pkg-a pkg-b >"$work/out" 2>"$work/err" || status=$?
  [ "$has_sudo" = yes ] || mv "$work/sudo.off" "$bin/sudo"
  if [ "$status" != "$want_status" ] || [ "$(cat "$work/out")" != "$want_out" ] ||
    [ "$(cat "$work/err")" != "$want_err" ] || [ "$(cat "$work/calls")" != "$want_calls" ]; then
    echo "FAILED $name: status $status, stdout:"
    cat "$work/out"
    echo "stderr:"
    cat "$work/err"
    echo "calls:"
    cat "$work/calls"
    failures=$((failures + 1))
  fi
}

waits="If another package manager is busy, this waits for it, up to 5 minutes."
run "user without sudo" 1000 no 1 "" "Cannot install pkg-a pkg-b: run as root, or install sudo." ""
run "user with sudo" 1000 yes 0 "Installing: pkg-a pkg-b
$waits" "" "sudo apt-get -o DPkg::Lock::Timeout=300 update -qq
apt-get -o DPkg::Lock::Timeout=300 update -qq (DEBIAN_FRONTEND=)
sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends pkg-a pkg-b
apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends pkg-a pkg-b (DEBIAN_FRONTEND=noninteractive)"
run "root without sudo" 0 no 0 "Installing: pkg-a pkg-b
$waits" "" "apt-get -o DPkg::Lock::Timeout=300 update -qq (DEBIAN_FRONTEND=)
apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends pkg-a pkg-b (DEBIAN_FRONTEND=noninteractive)"

# A package whose unpacking or removal stopped half-way is not installed.
dpkg_status=([pkg-a]="install ok half-installed" [pkg-b]="install ok installed")
run "half-installed package" 1000 yes 0 "Installing: pkg-a
$waits" "" "sudo apt-get -o DPkg::Lock::Timeout=300 update -qq
apt-get -o DPkg::Lock::Timeout=300 update -qq (DEBIAN_FRONTEND=)
sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends pkg-a
apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends pkg-a (DEBIAN_FRONTEND=noninteractive)"
dpkg_status=([pkg-a]="install ok installed" [pkg-b]="install ok installed")
run "nothing missing" 1000 yes 0 "" "" ""

[ "$failures" -eq 0 ] && echo "install-deps.sh: all cases passed"
exit "$failures"
