#!/usr/bin/env bash
# Takes the screenshots of this folder from a real X server: the start window, the input window
# after the three stages of a standard-mode case, the results, and the variants window's table
# and temperature profile. The keyboard test of the built program takes them on its way; run
# after building (cmake --build --preset dev).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tests/real_x/keyboard_road.sh build/dev/app/hxcooler docs
