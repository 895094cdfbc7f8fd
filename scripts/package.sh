#!/usr/bin/env bash
# Builds the Debian package build/package/tolvane_VERSION_ARCH.deb: the
# preset package, a Release build with the compiler and linker flags Debian
# builds its own packages with, then cpack -G DEB there. Prints the package's
# full path, alone on standard output, for `apt install "$(...)"`.
set -euo pipefail
cd "$(dirname "$0")/.."
# Every message of the build goes to standard error.
exec 3>&1 1>&2
source scripts/packages.sh
bash scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

# CPPFLAGS, CXXFLAGS and LDFLAGS, with every hardening feature (bindnow and
# fortified functions too), for the preset to read.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake --preset package
cmake --build --preset package -j "$(nproc)"
rm -f build/package/tolvane_*.deb
cpack --preset package
debs=(build/package/tolvane_*.deb)
echo "$PWD/${debs[0]}" >&3
