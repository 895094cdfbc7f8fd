# The Debian packages each command needs; sourced by run.sh and test.sh.
BUILD_PACKAGES=(g++ make cmake pkg-config qt6-base-dev libgl-dev fonts-liberation2)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev)
# What test.sh --full adds: clang and libFuzzer for the fuzz targets.
FULL_PACKAGES=(clang-14 libclang-rt-14-dev)
