# The Debian packages each command needs; sourced by the scripts that build.
BUILD_PACKAGES=(g++ make cmake pkg-config qt6-base-dev libgl-dev fonts-liberation2)
# poppler-utils: pdftotext and pdftoppm read the printed pages back. xvfb and
# openbox: an X server and a window manager for the Layout window's test of
# where it reopens, since only a real window manager frames each window its
# own way (the test starts Xvfb itself, so it needs no xauth). libxml2-utils:
# xmllint, which validates the LandXML files against the schema. python3-ezdxf
# and gdal-bin: ezdxf's audit and ogrinfo read the DXF files back.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev poppler-utils xvfb openbox
  libxml2-utils python3-ezdxf gdal-bin)
# tolvane-calc alone, without Qt.
CLI_PACKAGES=(g++ make cmake)
# The WebAssembly build (preset wasm): Emscripten, Node.js to run it, and
# GoogleTest's sources to build the tests with.
WASM_PACKAGES=(emscripten nodejs googletest)
SCREENSHOT_PACKAGES=(xvfb xauth)
# What package.sh adds: dpkg-shlibdeps finds the package's dependencies, and
# CPack asks file which of its files are programs.
PACKAGE_PACKAGES=(dpkg-dev file)
# What package-check.sh adds: the tools that check the package.
PACKAGE_CHECK_PACKAGES=(desktop-file-utils appstream lintian man-db)
# What test.sh --full adds: clang and libFuzzer for the fuzz targets, and the
# package and its checks.
FULL_PACKAGES=(clang-14 libclang-rt-14-dev "${PACKAGE_PACKAGES[@]}" "${PACKAGE_CHECK_PACKAGES[@]}")
# What scripts/web.sh adds: Emscripten and Node.js for the page's WebAssembly,
# Python's http.server to serve it; with --test, headless Chromium, its driver
# and Selenium for the browser tests.
WEB_PACKAGES=(emscripten nodejs python3)
WEB_TEST_PACKAGES=(chromium chromium-driver python3-selenium)
