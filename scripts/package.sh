#!/usr/bin/env bash
# Builds the Debian package build/package/tolvane_VERSION_ARCH.deb: a Release
# build in build/package with the compiler and linker flags Debian builds its
# own packages with, then cpack -G DEB there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-deps.sh "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

# Every hardening feature, bindnow and fortified functions included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release \
  -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build/package -j "$(nproc)"
rm -f build/package/tolvane_*.deb
(cd build/package && cpack -G DEB)
