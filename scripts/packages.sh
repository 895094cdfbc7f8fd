# The Debian packages each command needs; sourced by run.sh, test.sh and
# screenshots.sh.
BUILD_PACKAGES=(g++ make cmake pkg-config qt6-base-dev libgl-dev fonts-liberation2)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev)
SCREENSHOT_PACKAGES=(xvfb xauth)
# What test.sh --full adds: clang and libFuzzer for the fuzz targets.
FULL_PACKAGES=(clang-14 libclang-rt-14-dev)
