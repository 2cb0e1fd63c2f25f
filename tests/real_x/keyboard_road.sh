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

work=$(mktemp -d)
runtime=$work/runtime
mkdir -m 700 "$runtime"
app=""
xvfb=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A display number of its own: Xvfb picks a free one and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" </dev/null \
    >/dev/null 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -1 "$work/display")" XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb
# The program keeps what is entered under the state folder: a fresh one of the test's own,
# never the real user's.
export XDG_STATE_HOME=$work/state
# An address-sanitized build reports a leak inside libdbus at its exit; it is not the program's.
printf 'leak:libdbus\n' >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
echo "Xvfb on $DISPLAY"

"$program" </dev/null >"$work/program.log" 2>&1 &
app=$!

alive() {
    kill -0 "$app" 2>/dev/null || fail "the program ended after $1: $(cat "$work/program.log")"
}

# The one visible window whose caption is exactly $1 (a regular expression would let a caption
# with anything appended pass).
windowNamed() {
    local id name
    # Up to 30 s: a loaded machine (a parallel build) can take seconds to map a window.
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            name=$(xdotool getwindowname "$id")
            if [ "$name" = "$1" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no window captioned exactly \"$1\"; visible: $(visibleCaptions)"
}

visibleCaptions() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        printf '"%s" ' "$(xdotool getwindowname "$id")"
    done
}

shot() {
    [ -n "$shots" ] || return 0
    sleep 0.5
    import -window "$1" "$shots/$2"
    echo "screenshot $shots/$2"
}

prompt="Расчет двухтрубного водяного холодильника"

# Answers one prompt: the real text dialog, captioned with the program title, takes the typed
# text and Enter.
answer() {
    local dialog
    dialog=$(windowNamed "$prompt")
    xdotool windowfocus --sync "$dialog"
    xdotool type "$1"
    xdotool key Return
    # The next prompt has the same caption: wait until this one is gone, so that the next
    # answer never goes to a dialog that is closing.
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "$prompt" 2>/dev/null | grep -qx "$dialog" || break
        sleep 0.1
    done
    alive "the answer \"$1\""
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

# Enter in a window, which must then still be running.
enter() {
    xdotool windowfocus --sync "$1"
    sleep 0.2
    xdotool key Return
    sleep 0.3
    alive "$2"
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
