#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and the desktop
# program need and this machine lacks. Idempotent; prints nothing when all is there.
set -euo pipefail

packages=(
    g++ cmake make pkg-config          # toolchain
    googletest libgtest-dev libgmock-dev  # unit tests
    libbenchmark-dev                   # benchmarks
    nlohmann-json3-dev libcli11-dev    # batch tool input and options
    libxlsxwriter-dev                  # tables saved as Excel workbooks
    python3-openpyxl                   # reads those workbooks back in the tests
    qt6-base-dev                       # windows, printing, Qt Test
    qt6-charts-dev libqt6opengl6-dev   # the temperature chart (its CMake files need OpenGL's)
    qt6-translations-l10n              # Russian texts of standard dialog buttons
    fonts-liberation                   # Arial metrics (Liberation Sans)
    poppler-utils                      # pdftotext, to read printouts back in tests
    xvfb xdotool xclip imagemagick     # the keyboard test on a real X server, its screenshots
    openbox x11-utils                  # the windows under a window manager, its frames (xprop)
    x11-xkb-utils                      # setxkbmap: a Russian layout for its access keys
    clang-format                       # the formatting check
    locales-all                        # a comma-decimal locale, to test locale-free number text
    clang-14 libclang-rt-14-dev        # libFuzzer and sanitizer runtimes for the fuzz targets
    dpkg-dev file lintian              # the Debian package: its dependencies, its check
    desktop-file-utils appstream man-db  # the checks of the menu entry, metainfo, manual pages
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
