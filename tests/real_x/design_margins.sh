#!/usr/bin/env bash
# Drives the built desktop program on a real X server (its own Xvfb; under the window manager
# HX_WINDOW_MANAGER names, if any) through the design margins by keyboard: started with a case
# file of fouling on both sides and a copper wall, the input window shows the three values;
# Alt+З opens the dialog ЗАГРЯЗНЕНИЯ И МАТЕРИАЛ СТЕНКИ, which refuses a fouling beyond its
# range (the dialog stays and names the range) and takes one inside it; Enter calculates, and
# the results show the clean coefficient and the reserve for fouling, the report the batch tool
# prints for the case.
#   design_margins.sh PROGRAM [SCREENSHOT_DIR]
# With SCREENSHOT_DIR it saves input-margins.png, margins-dialog.png, margins-refused.png and
# results-margins.png there. Needs xvfb, xdotool, xclip and imagemagick.
set -euo pipefail
program=$(realpath "$1")
shots=${2:-}

source "$(dirname "$0")/session.sh"

caption="ЗАГРЯЗНЕНИЯ И МАТЕРИАЛ СТЕНКИ"
example=$(dirname "$0")/../../examples/standard-fouled-copper.json
batch=${HXCOOLER_BATCH:-$(dirname "$program")/../batch/hxcooler-batch}

launch "$example"
input=$(windowNamed "ВВОД ИСХОДНЫХ ДАННЫХ")
sleep 0.5
shot "$input" input-margins.png

# Alt+З opens the dialog.
dialog=$(dialogByAltKey "$input" Cyrillic_ze "$caption")
alive "Alt+З in the input window"
shot "$dialog" margins-dialog.png

# The first field holds the fouling on the medium's side: a value at its bound is refused, the
# dialog stays; one inside the range is taken with Enter, and the dialog closes.
xdotool windowfocus --sync "$dialog"
sleep 0.2
xdotool key ctrl+a
xdotool type "0.01"
xdotool key Return
sleep 1
alive "a fouling at its bound"
isShown "$dialog" "$caption" ||
    fail "the dialog closed on a fouling of 0.01 m2*K/W"
shot "$dialog" margins-refused.png
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type "0.000176"
xdotool key Return
closes "$dialog" "$caption" "the dialog stays open on a fouling within its range"
alive "the dialog's ОК"
echo "PASS: Alt+З opened the dialog, which refused 0.01 and took 0.000176"

# Enter calculates the case with its margins; the results are the batch tool's.
xdotool windowfocus --sync "$input"
sleep 0.2
xdotool key Return
results=$(windowNamed "РЕЗУЛЬТАТЫ РАСЧЕТА")
sleep 0.5
alive "the calculation"
shot "$results" results-margins.png
shown=$(copied "$results" | sed 's/[[:space:]]*$//')
printed=$("$batch" "$example" | sed 's/[[:space:]]*$//')
case "$shown" in
    *"КОЭФФИЦИЕНТ ТЕПЛОПЕРЕДАЧИ БЕЗ ЗАГРЯЗНЕНИЙ"*"ЗАПАС ПОВЕРХНОСТИ НА ЗАГРЯЗНЕНИЯ"*"29.6 %"*) ;;
    *) fail "the results show no clean coefficient and reserve: ${shown:0:600}" ;;
esac
case "$printed" in
    *"$shown") ;;
    *) fail "the results are not the report hxcooler-batch prints for $example: ${shown:0:400}" ;;
esac
echo "PASS: the results of $example show the clean coefficient and the reserve for fouling"
