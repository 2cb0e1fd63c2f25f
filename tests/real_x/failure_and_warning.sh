#!/usr/bin/env bash
# Drives the built desktop program on a real X server (its own Xvfb, no window manager) through
# two design cases by keyboard: one whose water leaves hotter than the medium enters (the
# calculation stops with a message saying so and what to change), and one whose water warms
# beyond the water table (the results window shows the warning below the report).
#   failure_and_warning.sh PROGRAM SCREENSHOT_DIR
# Saves failure-message.png and results-warning.png in SCREENSHOT_DIR. Needs xvfb, xdotool and
# imagemagick.
set -euo pipefail
program=$(realpath "$1")
shots=$2

source "$(dirname "$0")/session.sh"

# One design case from the start window to the calculation; stage 1 takes the five values given.
calculate() {
    # Each case starts clean: no last session to offer back.
    rm -rf "$XDG_STATE_HOME"
    launch
    local start input
    start=$(windowNamed "ДВУХТРУБНЫЕ ХОЛОДИЛЬНИКИ")
    enter "$start" "Enter in the start window"
    answer "Иванов И.И."
    input=$(windowNamed "ВВОД ИСХОДНЫХ ДАННЫХ")
    enter "$input" "Enter in the input window"
    for v in "$@"; do answer "$v"; done
    enter "$input" "Enter in the input window"
    for v in 2.1 2.0 1.2 2.5 0.14 0.145 850; do answer "$v"; done
    enter "$input" "Enter in the input window"
    for v in 1 1; do answer "$v"; done
    enter "$input" "Enter in the input window"
    sleep 1
}

# Water 20 -> 95 °C against the medium's 80 °C inlet.
calculate 1.5 80 20 40 95
import -window root "$shots/failure-message.png"
echo "screenshot $shots/failure-message.png"
kill "$app"
wait "$app" 2>/dev/null || true

# Water 70 -> 95 °C: its mean temperature lies beyond the table's 80 °C.
calculate 1.5 150 70 100 95
results=$(windowNamed "РЕЗУЛЬТАТЫ РАСЧЕТА")
import -window "$results" "$shots/results-warning.png"
echo "screenshot $shots/results-warning.png"
