#!/usr/bin/env bash
# Takes the screenshots of this folder from a real X server (Xvfb, no window manager): the start
# window, the input window after the three stages of a standard-mode case, and the results.
# Needs xvfb, xdotool and imagemagick; run after building (cmake --build --preset dev).
# Prints the time from the program's start to its first window.
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/dev/app/hxcooler
display=:97

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'kill "$app" 2>/dev/null || true; kill "$xvfb"; rm -rf "$runtime"' EXIT
export DISPLAY=$display XDG_RUNTIME_DIR=$runtime
sleep 1

start=$(date +%s%N)
"$program" &
app=$!
# Poll every 10 ms (search --sync waits in steps of half a second).
until startWindow=$(xdotool search --onlyvisible --name '^ДВУХТРУБНЫЕ ХОЛОДИЛЬНИКИ$' | head -1); do
    sleep 0.01
done
shown=$(date +%s%N)
echo "first window after $(( (shown - start) / 1000000 )) ms"
sleep 1
import -window "$startWindow" docs/start-window.png

# Answers one prompt: waits for the dialog, types the text and presses Enter.
answer() {
    local dialog
    dialog=$(xdotool search --sync --onlyvisible --name '^Расчет двухтрубного водяного холодильника$' | head -1)
    xdotool windowfocus --sync "$dialog"
    xdotool type "$1"
    xdotool key Return
    sleep 0.4
}

# Start: Enter presses the start button; the name is asked.
xdotool windowfocus --sync "$startWindow"
xdotool key Return
answer "Иванов И.И."
inputWindow=$(xdotool search --sync --onlyvisible --name '^ВВОД ИСХОДНЫХ ДАННЫХ$' | head -1)
sleep 0.5

# Stage 1 by Enter (the default button), stages 2 and 3 by their access keys Alt+1, Alt+2.
xdotool windowfocus --sync "$inputWindow"
xdotool key Return
for v in 1.5 90 20 40 30; do answer "$v"; done
xdotool windowfocus --sync "$inputWindow"
xdotool key alt+1
for v in 2.1 2.0 1.2 2.5 0.14 0.145 850; do answer "$v"; done
xdotool windowfocus --sync "$inputWindow"
xdotool key alt+2
for v in 1 1; do answer "$v"; done
sleep 0.5
import -window root docs/input-window.png

# The calculation (Alt+Р is the access key; a click is layout-independent).
xdotool mousemove --window "$inputWindow" 598 331 click 1
resultsWindow=$(xdotool search --sync --onlyvisible --name '^РЕЗУЛЬТАТЫ РАСЧЕТА$' | head -1)
sleep 1
import -window "$resultsWindow" docs/results-window.png

# The variants window from the results window's ВАРИАНТЫ button (a click, layout-independent):
# the table, then Ctrl+Tab to the temperature profile.
xdotool mousemove --window "$resultsWindow" 556 364 click 1
variantsWindow=$(xdotool search --sync --onlyvisible --name '^ВАРИАНТЫ ТЕПЛООБМЕННИКА$' | head -1)
sleep 1
import -window "$variantsWindow" docs/variants-table.png
xdotool windowfocus --sync "$variantsWindow"
xdotool key ctrl+Tab
sleep 1
import -window "$variantsWindow" docs/temperature-profile.png
