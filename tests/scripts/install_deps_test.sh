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
# An update fails as often as $UPDATE_FAILS says (a count in a file), with the
# error in $UPDATE_ERROR.
stand_in apt-get <<'TOOL'
#!/bin/bash
echo "apt-get $* (DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-})" >>"$CALLS"
if [ "$3" = update ] && [ -s "$UPDATE_FAILS" ]; then
  left=$(<"$UPDATE_FAILS")
  if [ "$left" -gt 0 ]; then
    echo $((left - 1)) >"$UPDATE_FAILS"
    echo "$UPDATE_ERROR" >&2
    exit 100
  fi
fi
TOOL
stand_in sleep <<'TOOL'
#!/bin/bash
echo "sleep $*" >>"$CALLS"
TOOL
# Like the real sudo, it drops the caller's environment.
stand_in sudo <<'TOOL'
#!/bin/bash
echo "sudo $*" >>"$CALLS"
exec /usr/bin/env -i PATH="$PATH" CALLS="$CALLS" UPDATE_FAILS="$UPDATE_FAILS" \
  UPDATE_ERROR="$UPDATE_ERROR" "$@"
TOOL

# What dpkg-query reports for each package in the next case; a package left
# out is one dpkg has never known.
declare -A dpkg_status=()
# How often the next case's updates fail, and with what error.
update_fails=0
update_error=""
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
  echo "$update_fails" >"$work/update-fails"
  update_fails=0
  [ "$has_sudo" = yes ] || mv "$bin/sudo" "$work/sudo.off"
  : >"$work/calls"
  FAKE_UID=$uid CALLS=$work/calls STATUSES=$work/statuses PATH=$bin DEBIAN_FRONTEND='' \
    UPDATE_FAILS=$work/update-fails UPDATE_ERROR=$update_error \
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

# Another update holds the package lists: tried again every 5 seconds.
lock="E: Could not get lock /var/lib/apt/lists/lock. It is held by process 42 (apt-get)"
update_fails=2
update_error=$lock
held="Another update holds the package lists; waiting for it."
run "lists locked for a while" 0 no 0 "Installing: pkg-a pkg-b
$waits
$held" "" "apt-get -o DPkg::Lock::Timeout=300 update -qq (DEBIAN_FRONTEND=)
sleep 5
apt-get -o DPkg::Lock::Timeout=300 update -qq (DEBIAN_FRONTEND=)
sleep 5
apt-get -o DPkg::Lock::Timeout=300 update -qq (DEBIAN_FRONTEND=)
apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends pkg-a pkg-b (DEBIAN_FRONTEND=noninteractive)"
# Held past 5 minutes: 60 tries, then apt-get's status.
update_fails=100
update_error=$lock
calls=""
for try in $(seq 59); do
  calls+="sudo apt-get -o DPkg::Lock::Timeout=300 update -qq
apt-get -o DPkg::Lock::Timeout=300 update -qq (DEBIAN_FRONTEND=)
sleep 5
"
done
calls+="sudo apt-get -o DPkg::Lock::Timeout=300 update -qq
apt-get -o DPkg::Lock::Timeout=300 update -qq (DEBIAN_FRONTEND=)"
run "lists locked too long" 1000 yes 100 "Installing: pkg-a pkg-b
$waits
$held" "$lock" "$calls"
# Any other failure of the update ends it at once.
update_fails=1
update_error="E: The repository 'http://deb.debian.org/debian bookworm Release' no longer has a Release file."
run "update fails" 0 no 100 "Installing: pkg-a pkg-b
$waits" "$update_error" "apt-get -o DPkg::Lock::Timeout=300 update -qq (DEBIAN_FRONTEND=)"
update_error=""

[ "$failures" -eq 0 ] && echo "install-deps.sh: all cases passed"
exit "$failures"
