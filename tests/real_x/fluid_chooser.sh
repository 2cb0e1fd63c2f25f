#!/usr/bin/env bash
# Drives the built desktop program on a real X server (its own Xvfb; under the window manager
# HX_WINDOW_MANAGER names, if any) through the databank by keyboard: started with the standard
# case, Alt+Д opens СРЕДА ИЗ СПРАВОЧНИКА; Tab to the list of oils, two steps down to ISO VG 46 and
# Enter take it; Enter in the input window calculates. The results must be those the batch tool
# gives for the same case with FLUID {"id": "iso_vg_46"} in place of the seven properties.
#   fluid_chooser.sh PROGRAM [SCREENSHOT_DIR] [WINDOW_MANAGER]
# With SCREENSHOT_DIR it saves fluid-chooser.png, input-fluid.png and results-fluid.png there.
# Needs xvfb, xdotool, xclip and imagemagick.
set -euo pipefail
program=$(realpath "$1")
shots=${2:-}
export HX_WINDOW_MANAGER=${3:-${HX_WINDOW_MANAGER:-}}
suffix=${HX_WINDOW_MANAGER:+-$HX_WINDOW_MANAGER}

source "$(dirname "$0")/session.sh"

caption="СРЕДА ИЗ СПРАВОЧНИКА"
example=$(dirname "$0")/../../examples/standard-liquid.json

launch "$example"
input=$(windowNamed "ВВОД ИСХОДНЫХ ДАННЫХ")
sleep 0.5

# Alt+Д opens the dialog.
dialog=$(dialogByAltKey "$input" Cyrillic_de "$caption")
alive "Alt+Д in the input window"

# The kind (масла и топлива) has the focus; Tab goes to its fluids, ISO VG 22 first.
xdotool windowfocus --sync "$dialog"
sleep 0.2
xdotool key Tab
sleep 0.2
xdotool key Down Down
sleep 0.5
shot "$dialog" "fluid-chooser$suffix.png"
xdotool key Return
closes "$dialog" "$caption" "the chooser stays open after Enter on ISO VG 46"
alive "ОК in the chooser"
shot "$input" "input-fluid$suffix.png"

enter "$input" "the calculation with ISO VG 46"
results=$(windowNamed "РЕЗУЛЬТАТЫ РАСЧЕТА")
sleep 0.5
shot "$results" "results-fluid$suffix.png"

# The same case for the batch tool: FLUID in place of the seven typed properties.
oil=$work/iso-vg-46.json
grep -vE '"(Cp1|Cp2|MU1|MU2|LAMBDA1|LAMBDA2|RO)"' "$example" |
    sed 's/^{$/{\n  "FLUID": {"id": "iso_vg_46"},/' >"$oil"
printed=$("$batch" "$oil" | sed 's/[[:space:]]*$//')
case "$printed" in
    *"СРЕДА ИЗ СПРАВОЧНИКА: Минеральное масло ISO VG 46"*) ;;
    *) fail "the batch tool did not take $oil as ISO VG 46: ${printed:0:400}" ;;
esac
# The window shows the results part of the report, the warnings stand in their own area.
shown=$(copied "$results" | sed 's/[[:space:]]*$//')
[ -n "$shown" ] || fail "the results window shows nothing"
case "$printed" in
    *"$shown"*) ;;
    *) fail "the results are not those hxcooler-batch gives for ISO VG 46: ${shown:0:400}" ;;
esac
echo "PASS: ISO VG 46 chosen by keys gives the results hxcooler-batch gives with FLUID"
