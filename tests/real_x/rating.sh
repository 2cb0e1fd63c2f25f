#!/usr/bin/env bash
# Drives the built desktop program on a real X server (its own Xvfb; under the window manager
# HX_WINDOW_MANAGER names, if any) through the rating of an existing exchanger by keyboard only:
# Alt+4 in the start window chooses ПОВЕРОЧНЫЙ РАСЧЕТ, Enter and a name typed on the Latin
# layout open the rating's input window, captioned with the name in Cyrillic; the values are
# typed down the value column, each ended by Enter; Alt+Д opens the databank, where ISO VG 46 is
# taken; Alt+Р rates the exchanger. The results window must show
# the report the batch tool prints for the same rating case. A value changed afterwards marks
# the results as no longer those of the inputs until Alt+Р rates again.
#   rating.sh PROGRAM [SCREENSHOT_DIR] [WINDOW_MANAGER]
# With SCREENSHOT_DIR it saves rating-window.png and rating-results.png there (with the window
# manager's name appended under one). Needs xvfb, xdotool, xclip and imagemagick.
set -euo pipefail
program=$(realpath "$1")
shots=${2:-}
export HX_WINDOW_MANAGER=${3:-${HX_WINDOW_MANAGER:-}}
suffix=${HX_WINDOW_MANAGER:+-$HX_WINDOW_MANAGER}

source "$(dirname "$0")/session.sh"

batch=${HXCOOLER_BATCH:-$(dirname "$program")/../batch/hxcooler-batch}
caption="ПОВЕРОЧНЫЙ РАСЧЕТ: ИСХОДНЫЕ ДАННЫЕ — ИВАНОВ"
resultsCaption="ПОВЕРОЧНЫЙ РАСЧЕТ: РЕЗУЛЬТАТЫ"
# The oil cooler of examples/rating-oil-pair8.json, with the name as the windows write it.
ratingCase() {
    cat <<JSON
{"TASK": "rating", "USER_NAME": "ИВАНОВ", "PAIR": 8, "L": 6, "N": 6, "G1": 1.5,
 "T1n": 90, "G2": $1, "T2n": 20, "FLUID": {"id": "iso_vg_46"}, "T1k": 85}
JSON
}

launch
start=$(windowNamed "ДВУХТРУБНЫЕ ХОЛОДИЛЬНИКИ")
sleep 0.5
xdotool windowfocus --sync "$start"
sleep 0.3
altKey 4
sleep 0.3
enter "$start" "Enter in the start window with ПОВЕРОЧНЫЙ РАСЧЕТ"
# The name typed on the Latin layout, as a user who forgot to switch would: the name rule repairs
# it to Cyrillic capitals. (xdotool types Cyrillic through key codes it remaps for the moment,
# which a loaded machine can lose a letter of.)
answer "Bdfyjd"
rating=$(windowNamed "$caption")
sleep 0.5
alive "the rating's input window"

# PAIR, L, N, G1, T1н, G2, T2н and the required T1к, each ended by Enter, which goes on to the
# next row.
xdotool windowfocus --sync "$rating"
sleep 0.3
for v in 8 6 6 1.5 90 3 20 85; do
    xdotool type "$v"
    xdotool key Return
    sleep 0.2
done
alive "the values typed down the column"

dialog=$(dialogByAltKey "$rating" Cyrillic_de "СРЕДА ИЗ СПРАВОЧНИКА")
xdotool windowfocus --sync "$dialog"
sleep 0.2
xdotool key Tab
sleep 0.2
xdotool key Down Down
sleep 0.3
xdotool key Return
closes "$dialog" "СРЕДА ИЗ СПРАВОЧНИКА" "the chooser stays open after Enter on ISO VG 46"
sleep 0.5
shot "$rating" "rating-window$suffix.png"

xdotool windowfocus --sync "$rating"
sleep 0.2
altKey Cyrillic_er
results=$(windowNamed "$resultsCaption")
sleep 0.5
alive "Alt+Р in the rating's input window"
shot "$results" "rating-results$suffix.png"
reportIsBatchs "$results" "$(ratingCase 3)"
echo "PASS: the rating typed by keys shows the report hxcooler-batch prints for it"

# The water's flow changed afterwards: from the first row's key (Ctrl+Home) two cells right to
# its value and five rows down to G2's, 4 typed over 3. Alt+Р rates again: the report follows.
xdotool windowfocus --sync "$rating"
sleep 0.3
xdotool key ctrl+Home Right Right Down Down Down Down Down
sleep 0.3
xdotool key ctrl+a
xdotool type "4"
xdotool key Return
sleep 0.5
alive "G2 typed again"
altKey Cyrillic_er
sleep 1
results=$(windowNamed "$resultsCaption")
alive "Alt+Р once more"
reportIsBatchs "$results" "$(ratingCase 4)"
echo "PASS: a water flow changed after the rating gives the batch tool's report for the new flow"
