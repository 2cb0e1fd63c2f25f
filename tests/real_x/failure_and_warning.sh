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

work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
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

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" </dev/null \
    >/dev/null 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -1 "$work/display")" XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
# The program keeps what is entered under the state folder: a fresh one of the test's own,
# never the real user's.
export XDG_STATE_HOME=$work/state

# The one visible window captioned exactly $1.
windowNamed() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id")" = "$1" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no window captioned \"$1\""
}

prompt="Расчет двухтрубного водяного холодильника"

answer() {
    xdotool windowfocus --sync "$(windowNamed "$prompt")"
    xdotool type "$1"
    xdotool key Return
    sleep 0.3
}

enter() {
    xdotool windowfocus --sync "$1"
    sleep 0.2
    xdotool key Return
    sleep 0.3
}

# One design case from the start window to the calculation; stage 1 takes the five values given.
calculate() {
    # Each case starts clean: no last session to offer back.
    rm -rf "$XDG_STATE_HOME"
    "$program" </dev/null >"$work/program.log" 2>&1 &
    app=$!
    local start input
    start=$(windowNamed "ДВУХТРУБНЫЕ ХОЛОДИЛЬНИКИ")
    enter "$start"
    answer "Иванов И.И."
    input=$(windowNamed "ВВОД ИСХОДНЫХ ДАННЫХ")
    enter "$input"
    for v in "$@"; do answer "$v"; done
    enter "$input"
    for v in 2.1 2.0 1.2 2.5 0.14 0.145 850; do answer "$v"; done
    enter "$input"
    for v in 1 1; do answer "$v"; done
    enter "$input"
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
