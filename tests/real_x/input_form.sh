#!/usr/bin/env bash
# Drives the built desktop program on a real X server (its own Xvfb; under HX_WINDOW_MANAGER if
# set) by keyboard alone through the input form: Enter in the start window, a name, Alt+Ф in
# the input window opens the form, where the values of examples/standard-liquid.json are typed
# row after row with Enter, some with a decimal comma. Half way, Up goes back to T1к and a value
# beyond T1н stays red on the form while the state file keeps the accepted one; Up and the right
# value, Enter through the rows already accepted, the rest of the rows, Enter on РАСЧЕТ: the
# results window shows the report the batch tool prints for the example.
#   input_form.sh PROGRAM [SCREENSHOT_DIR]
# With SCREENSHOT_DIR it saves input-form.png (the form half filled, one value in red) and
# input-form-beside.png (the whole screen then) there.
set -euo pipefail
program=$(realpath "$1")
shots=${2:-}

source "$(dirname "$0")/session.sh"

# The Russian layout beside the US one: xdotool then presses Alt+Ф and types the name on keys of
# that layout, instead of remapping a spare key code for a moment, a race a loaded machine can
# lose (the program then reads the key after the mapping is back).
setxkbmap -layout us,ru

example=$(dirname "$0")/../../examples/standard-liquid.json
state=$XDG_STATE_HOME/hxcooler/state.json

# Values typed into the focused cell of the form, each confirmed by Enter.
typeRows() {
    local v
    for v in "$@"; do
        xdotool type "$v"
        xdotool key Return
        sleep 0.3
    done
}

launch

start=$(windowNamed "ДВУХТРУБНЫЕ ХОЛОДИЛЬНИКИ")
enter "$start" "Enter in the start window"
answer "Петров П.П."
input=$(windowNamed "ВВОД ИСХОДНЫХ ДАННЫХ")
# An access key works in the active window only, which a loaded machine makes of the focused
# one a while later: pressed again until the form is there (again, it only raises the form).
for _ in $(seq 10); do
    xdotool windowfocus --sync "$input"
    sleep 0.5
    altKey Cyrillic_ef
    for _ in $(seq 30); do
        xdotool search --onlyvisible --name "ИСХОДНЫЕ ДАННЫЕ — ФОРМА" >/dev/null 2>&1 && break 2
        sleep 0.1
    done
done
form=$(windowNamed "ИСХОДНЫЕ ДАННЫЕ — ФОРМА")
alive "Alt+Ф in the input window"
xdotool windowfocus --sync "$form"
sleep 0.3

typeRows 1.5 90 20 40 35 2,1 1,95
grep -q '"Cp2": 1.95' "$state" || fail "the state file lacks the values typed on the form: $(cat "$state")"
# From MU1 up to T1к, and a value beyond T1н (90): refused, red, the accepted 40 kept.
keys Up Up Up Up
typeRows 95
alive "a value out of its range"
grep -q '"T1k": 40,' "$state" || fail "a refused value reached the state file: $(cat "$state")"
shot "$form" input-form.png
shot root input-form-beside.png
# Up to T1к again, the right value; Enter passes the rows already accepted on to MU1.
keys Up
typeRows 40
keys Return Return Return
typeRows 1.1 2.2 0,13 0,135 800 1 1
grep -q '"DELTAP2": 1' "$state" || fail "the state file lacks the last row: $(cat "$state")"

# Enter after the last row leaves the focus on РАСЧЕТ.
xdotool key Return
results=$(windowNamed "РЕЗУЛЬТАТЫ РАСЧЕТА")
sleep 0.5
alive "РАСЧЕТ on the form"
reportIsBatchs "$results" "$(cat "$example")"
echo "PASS: Alt+Ф, the example typed into the form by keys, РАСЧЕТ: the batch tool's report${HX_WINDOW_MANAGER:+ (under $HX_WINDOW_MANAGER)}"
