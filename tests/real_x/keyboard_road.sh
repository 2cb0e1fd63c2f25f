#!/usr/bin/env bash
# Drives the built desktop program on a real X server (its own Xvfb, no window manager) with
# keyboard events only, through its real input dialogs: Enter in the start window, a name,
# Enter and the five values of stage 1, Enter and the seven of stage 2 (one refused first, one
# typed with a decimal comma), Enter and the two of stage 3, Enter for the calculation. Checks
# that every window's caption is exact, that the program still runs after each Enter and that
# the results window shows the report, and that Alt+В there opens the variants window, whose
# table copies to the clipboard. Then kills the program with SIGKILL, starts it again,
# continues with the kept data and gets the same report; and starts it with an example design
# case file, whose report must be the one the batch tool prints for it.
#   keyboard_road.sh PROGRAM [SCREENSHOT_DIR]
# With SCREENSHOT_DIR it saves start-window.png, input-window.png, results-window.png,
# variants-table.png and temperature-profile.png there.
# Needs xvfb, xdotool, xclip and (for the screenshots) imagemagick.
set -euo pipefail
program=$(realpath "$1")
shots=${2:-}

source "$(dirname "$0")/session.sh"

"$program" </dev/null >"$work/program.log" 2>&1 &
app=$!

shot() {
    [ -n "$shots" ] || return 0
    sleep 0.5
    import -window "$1" "$shots/$2"
    echo "screenshot $shots/$2"
}

# The text the program puts on the clipboard at Ctrl+A Ctrl+C in window $1. The clipboard is
# first set to a marker, so that a copy the program has not made yet is never read as made.
copied() {
    local text
    printf 'nothing copied yet' | xclip -selection clipboard -i >/dev/null 2>&1
    xdotool windowfocus --sync "$1"
    sleep 0.2
    xdotool key ctrl+a ctrl+c
    for _ in $(seq 100); do
        sleep 0.2
        text=$(xclip -o -selection clipboard 2>/dev/null || true)
        [ "$text" = "nothing copied yet" ] || break
    done
    printf '%s' "$text"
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

# Alt+В opens the variants window; the whole table copies through the real clipboard as
# tab-separated text with the chosen pair marked; Alt+П shows the temperature profile.
xdotool windowfocus --sync "$results"
sleep 0.2
xdotool key alt+Cyrillic_ve
variants=$(windowNamed "ВАРИАНТЫ ТЕПЛООБМЕННИКА")
alive "Alt+В in the results window"
shot "$variants" variants-table.png
table=$(copied "$variants")
rows=$(printf '%s\n' "$table" | grep -c $'\t' || true)
[ "$rows" = 18 ] || fail "the copied table has $rows tab-separated lines, not the headings and 17 rows: ${table:0:400}"
case "$table" in
    *$'\tрекомендуется'*) ;;
    *) fail "the copied table marks no pair as recommended: ${table:0:400}" ;;
esac
xdotool key alt+Cyrillic_pe
sleep 0.5
alive "the temperature profile"
shot "$variants" temperature-profile.png
echo "PASS: the program ran from the start window to the report and its variants on $DISPLAY by keyboard"

# Nothing typed is lost to a kill: every value is in the state file at once. SIGKILL the program,
# start it again, accept the offer to continue, calculate: the same report.
state=$XDG_STATE_HOME/hxcooler/state.json
grep -q '"DELTAP2": 1' "$state" || fail "the state file lacks the last value: $(cat "$state")"
kill -KILL "$app"
wait "$app" 2>/dev/null || true
"$program" </dev/null >"$work/program.log" 2>&1 &
app=$!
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

# A design case file on the command line calculates as the batch tool does with it.
kill -KILL "$app"
wait "$app" 2>/dev/null || true
example=$(dirname "$0")/../../examples/standard-liquid.json
batch=${HXCOOLER_BATCH:-$(dirname "$program")/../batch/hxcooler-batch}
rm -rf "$XDG_STATE_HOME"
"$program" "$example" </dev/null >"$work/program.log" 2>&1 &
app=$!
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
