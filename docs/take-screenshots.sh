#!/usr/bin/env bash
# Takes the screenshots of this folder from a real X server: the start window, the input window
# after the three stages of a standard-mode case, the results, the variants window's table and
# temperature profile, the results out of date after a value entered again, the question at the
# start, the rows marked to enter again after a switch to gas, and a case given on the command
# line, which the keyboard test of the built program takes on its way; the input form half
# filled with one value in red; then the message of a failed calculation and a result with a
# warning; and the design margins: the input window that shows them, their dialog, a value it
# refuses and the results they bring. Run after building
# (cmake --build --preset dev).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tests/real_x/keyboard_road.sh build/dev/app/hxcooler docs
# The input form half filled, one value in red.
bash tests/real_x/input_form.sh build/dev/app/hxcooler docs
# The failure message of crossing temperatures and a results window with a warning.
bash tests/real_x/failure_and_warning.sh build/dev/app/hxcooler docs
# The design margins: the input window showing them, their dialog, a refused value, the results.
bash tests/real_x/design_margins.sh build/dev/app/hxcooler docs
