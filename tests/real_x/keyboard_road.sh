#!/usr/bin/env bash
# Drives the built desktop program on a real X server (its own Xvfb, no window manager) with
# keyboard events only, through its real input dialogs: Enter in the start window, a name,
# Enter and the five values of stage 1, Enter and the seven of stage 2 (one refused first, one
# typed with a decimal comma), Enter and the two of stage 3, Enter for the calculation. Checks
# that every window's caption is exact, that the program still runs after each Enter and that
# the results window shows the report, and that Alt+А there opens the variants window, whose
# table copies to the clipboard. Then enters the flow again from the input window's list: the
# results say they are out of date until РАСЧЕТ calculates again, and then show the report the
# batch tool prints for the new duty. Then kills the program with SIGKILL, starts it again,
# continues with the kept data and gets the same report; switches the medium to gas, kills it
# again, and the next start takes the data back with the liquid's properties marked: РАСЧЕТ
# refuses until they are entered again, then shows the batch tool's report of the gas. And
# starts it with an example design case file, whose report must be the one the batch tool
# prints for it, and whose study Alt+И opens there.
#   keyboard_road.sh PROGRAM [SCREENSHOT_DIR]
# With SCREENSHOT_DIR it saves start-window.png, input-window.png, results-window.png,
# variants-table.png, temperature-profile.png, results-out-of-date.png, restore-question.png,
# input-marked-rows.png, input-from-file.png, results-from-file.png and study-window.png there.
# Needs xvfb, xdotool, xclip and imagemagick.
set -euo pipefail
program=$(realpath "$1")
shots=${2:-}

source "$(dirname "$0")/session.sh"

launch

# The pixels of the out-of-date line's pale yellow (255, 255, 192) in the top strip of the
# results window $1, where the line stands above the report while it is shown.
outOfDatePixels() {
    # In front first: without a window manager nothing raises a window that another covers.
    xdotool windowraise "$1"
    sleep 0.5
    import -window "$1" "$work/results.png"
    convert "$work/results.png" -gravity NorthWest -crop 75%x10%+0+0 +repage \
        -format %c histogram:info:- | awk 'tolower($0) ~ /#ffffc0/ { n += $1 } END { print n + 0 }'
}

start=$(windowNamed "ДВУХТРУБНЫЕ ХОЛОДИЛЬНИКИ")
sleep 0.5
shot "$start" start-window.png
enter "$start" "Enter in the start window"
answer "Иванов И.И."

input=$(windowNamed "ВВОД ИСХОДНЫХ ДАННЫХ")
enter "$input" "Enter for stage 1"
for v in 1.5 90 20 40 30; do answer "$v"; done

enter "$input" "Enter for stage 2"
# A refused value first: the error window comes up beside the prompt.
answer "25"
windowNamed "ОШИБКА!" >/dev/null
# The decimal comma of a Russian keyboard.
for v in 2,1 2.0 1.2 2.5 0.14 0.145 850; do answer "$v"; done

enter "$input" "Enter for stage 3"
for v in 1 1; do answer "$v"; done
shot root input-window.png

enter "$input" "Enter for the calculation"
results=$(windowNamed "РЕЗУЛЬТАТЫ РАСЧЕТА")
sleep 0.5
shot "$results" results-window.png

# The report as the results window shows it, through the clipboard.
report=$(copied "$results")
for expected in "РЕЗУЛЬТАТЫ РАСЧЕТА" "РЕКОМЕНДУЕТСЯ ИСПОЛЬЗОВАТЬ ТЕПЛООБМЕННИК" "ЧИСЛО СЕКЦИЙ"; do
    case "$report" in
        *"$expected"*) ;;
        *) fail "the results window does not show \"$expected\"; it shows: ${report:0:400}" ;;
    esac
done
alive "the calculation"

# Alt+А opens the variants window; the whole table copies through the real clipboard as
# tab-separated text with the chosen pair marked; Alt+Л shows the temperature profile.
xdotool windowfocus --sync "$results"
sleep 0.2
altKey Cyrillic_a
variants=$(windowNamed "ВАРИАНТЫ ТЕПЛООБМЕННИКА")
alive "Alt+А in the results window"
shot "$variants" variants-table.png
table=$(copied "$variants")
rows=$(printf '%s\n' "$table" | grep -c $'\t' || true)
[ "$rows" = 18 ] || fail "the copied table has $rows tab-separated lines, not the headings and 17 rows: ${table:0:400}"
case "$table" in
    *$'\tрекомендуется'*) ;;
    *) fail "the copied table marks no pair as recommended: ${table:0:400}" ;;
esac
altKey Cyrillic_el
sleep 0.5
alive "the temperature profile"
shot "$variants" temperature-profile.png
echo "PASS: the program ran from the start window to the report and its variants on $DISPLAY by keyboard"

# A value entered again from the input window's list, by keys alone: from РАСЧЕТ, Tab passes
# the exit button and the medium options to the first list, Down chooses its first row, G1.
liquid='{"STANDARD": 1, "MEDIUM": 1, "USER_NAME": "ИВАНОВ И.И.", "G1": 3, "T1n": 90,
    "T2n": 20, "T1k": 40, "T2k": 30, "Cp1": 2.1, "Cp2": 2, "MU1": 1.2, "MU2": 2.5,
    "LAMBDA1": 0.14, "LAMBDA2": 0.145, "RO": 850, "DELTAP1": 1, "DELTAP2": 1}'
[ "$(outOfDatePixels "$results")" -lt 200 ] || fail "the fresh results say they are out of date"
xdotool windowfocus --sync "$input"
sleep 0.2
keys Tab Tab Tab Down
answer 3
# The results stay as calculated, under the line that says the input has changed since.
[ "$(outOfDatePixels "$results")" -gt 2000 ] || fail "no out-of-date line above the results after G1 was entered again"
shot "$results" results-out-of-date.png
[ "$(copied "$results")" = "$report" ] || fail "the results changed before РАСЧЕТ"
# РАСЧЕТ calculates again and refreshes the results: the new duty. Shift+Tab goes back from the
# list past the medium options and the exit button to it. (Keys of the Latin layout only: a
# Cyrillic access key has xdotool remap a key code first, which a loaded machine can outrun.)
xdotool windowfocus --sync "$input"
sleep 0.2
keys shift+Tab shift+Tab shift+Tab Return
sleep 1
alive "РАСЧЕТ after G1 was entered again"
[ "$(outOfDatePixels "$results")" -lt 200 ] || fail "the out-of-date line stays after РАСЧЕТ"
reportIsBatchs "$results" "$liquid"
report=$(copied "$results")
case "$report" in
    *"ТЕПЛОВАЯ НАГРУЗКА ТЕПЛООБМЕННИКА"*"315 кВт"*) ;;
    *) fail "the report of twice the flow does not show twice the heat load: ${report:0:600}" ;;
esac
echo "PASS: G1 entered again marks the results out of date; РАСЧЕТ shows the new duty's report"

# Nothing typed is lost to a kill: every value is in the state file at once. SIGKILL the program,
# start it again, accept the offer to continue, calculate: the same report.
state=$XDG_STATE_HOME/hxcooler/state.json
grep -q '"G1": 3,' "$state" || fail "the state file lacks the value entered again: $(cat "$state")"
kill -KILL "$app"
wait "$app" 2>/dev/null || true
launch
question=$(windowNamed "$prompt")
shot root restore-question.png
xdotool windowfocus --sync "$question"
xdotool key Return
sleep 0.5
alive "the offer to continue"
input=$(windowNamed "ВВОД ИСХОДНЫХ ДАННЫХ")
enter "$input" "Enter for the calculation of the restored data"
results=$(windowNamed "РЕЗУЛЬТАТЫ РАСЧЕТА")
sleep 0.5
restored=$(copied "$results")
[ "$restored" = "$report" ] || fail "the restored data give another report: ${restored:0:400}"
echo "PASS: killed with SIGKILL, started again, continued with the kept data: the same report"

# The medium switched to gas by keys (from РАСЧЕТ, Tab passes the exit button to the medium
# options, Down chooses ГАЗ): the liquid's viscosities, conductivities and density lie outside a
# gas's ranges and are kept marked, at once. SIGKILL, start again, continue: the marked rows
# come back, and РАСЧЕТ refuses with a message until they are entered again.
xdotool windowfocus --sync "$input"
sleep 0.2
keys Tab Tab Down
alive "ГАЗ chosen by Down"
grep -q '"REENTER": \["MU1", "MU2", "LAMBDA1", "LAMBDA2", "RO"\]' "$state" ||
    fail "the state file does not keep the rows to enter again: $(cat "$state")"
kill -KILL "$app"
wait "$app" 2>/dev/null || true
launch
question=$(windowNamed "$prompt")
xdotool windowfocus --sync "$question"
xdotool key Return
sleep 0.5
alive "the offer to continue after the medium switch"
input=$(windowNamed "ВВОД ИСХОДНЫХ ДАННЫХ")
shot root input-marked-rows.png
enter "$input" "РАСЧЕТ with rows marked to enter again"
refusal=$(windowNamed "$prompt")
sleep 0.5
xdotool search --onlyvisible --name "РЕЗУЛЬТАТЫ РАСЧЕТА" >/dev/null 2>&1 &&
    fail "РАСЧЕТ calculated with rows marked to enter again"
xdotool windowfocus --sync "$refusal"
xdotool key Return
sleep 0.5
alive "the refusal of РАСЧЕТ"
# From РАСЧЕТ, Tab passes the exit button, the options and the first list to the properties;
# each Down enters the next of them again, the gas's values this time.
xdotool windowfocus --sync "$input"
sleep 0.2
keys Tab Tab Tab Tab
for v in 1.01 1.005 0.021 0.0185 0.031 0.0265 4.7; do
    xdotool key Down
    answer "$v"
done
xdotool windowfocus --sync "$input"
sleep 0.2
keys shift+Tab shift+Tab shift+Tab shift+Tab Return
results=$(windowNamed "РЕЗУЛЬТАТЫ РАСЧЕТА")
sleep 0.5
gas='{"STANDARD": 1, "MEDIUM": 2, "USER_NAME": "ИВАНОВ И.И.", "G1": 3, "T1n": 90,
    "T2n": 20, "T1k": 40, "T2k": 30, "Cp1": 1.01, "Cp2": 1.005, "MU1": 0.021, "MU2": 0.0185,
    "LAMBDA1": 0.031, "LAMBDA2": 0.0265, "RO": 4.7, "DELTAP1": 1, "DELTAP2": 1}'
reportIsBatchs "$results" "$gas"
echo "PASS: a medium switch and a kill: the marked rows came back, РАСЧЕТ refused until they were entered"

# A design case file on the command line calculates as the batch tool does with it.
kill -KILL "$app"
wait "$app" 2>/dev/null || true
example=$(dirname "$0")/../../examples/standard-liquid.json
rm -rf "$XDG_STATE_HOME"
launch "$example"
input=$(windowNamed "ВВОД ИСХОДНЫХ ДАННЫХ")
shot root input-from-file.png
enter "$input" "Enter for the calculation of $example"
results=$(windowNamed "РЕЗУЛЬТАТЫ РАСЧЕТА")
sleep 0.5
shot "$results" results-from-file.png
# The screen shows the report's last pieces; the batch tool prints all of them.
shown=$(copied "$results" | sed 's/[[:space:]]*$//')
printed=$("$batch" "$example" | sed 's/[[:space:]]*$//')
[ -n "$shown" ] || fail "the results window of $example shows nothing"
case "$printed" in
    *"$shown") ;;
    *) fail "hxcooler $example shows a report that hxcooler-batch does not print: ${shown:0:400}" ;;
esac
echo "PASS: hxcooler $example, then РАСЧЕТ, shows the report hxcooler-batch prints"

# Alt+И in the results window opens the study of the calculated case: the water's outlet
# temperature over the whole range its row admits, the bands of the recommended pair along it.
xdotool windowfocus --sync "$results"
sleep 0.2
altKey Cyrillic_i
study=$(windowNamed "ИССЛЕДОВАНИЕ")
alive "Alt+И in the results window"
sleep 1
shot "$study" study-window.png
echo "PASS: Alt+И in the results of $example opens its study"
