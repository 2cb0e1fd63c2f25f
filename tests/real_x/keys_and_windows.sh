#!/usr/bin/env bash
# Drives the built desktop program on a real X server (its own Xvfb; without a window manager,
# or with the one given) by keys alone through the windows it adds to the designed ones:
# - the access keys work from either layout, by the key's place: Alt+A (the key of Ф) in the US
#   layout opens the form as Alt+Ф does; Alt+А (Russian, with the US layout beside it) opens the
#   variants window, Alt+B (US, the key of И) the study;
# - each window opens beside its opener within the screen, Esc closes it, and the keyboard
#   focus is back in the opener (a dialog's too: the design margins);
# - a second copy, which keeps no state, asks "Сохранить введенные данные?" at ВЫХОД: Отмена
#   stays, Нет ends.
#   keys_and_windows.sh PROGRAM SCREENSHOT_DIR [openbox]
# Saves keys-form.png, keys-variants.png, keys-study.png and keys-end-question.png (the whole
# screen each; with "-openbox" before ".png" under openbox) in SCREENSHOT_DIR. Needs xvfb,
# xdotool, imagemagick and, for the last form, openbox.
set -euo pipefail
program=$(realpath "$1")
shots=$2
HX_WINDOW_MANAGER=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session.sh"
suffix=${HX_WINDOW_MANAGER:+-$HX_WINDOW_MANAGER}

# "left top right bottom" of the controls of the input window $1 on the screen: the window
# fills the screen, and what it opens opens beside them. They end 9615 twips (641 px at 96 dpi)
# right of its inside's left and 5550 twips (370 px) below its top.
designedArea() {
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y)=')"
    echo "$X $Y $((X + 641)) $((Y + 370))"
}

# Window $1 lies within the screen and clear of window $2, or of the area $4 when given ($3
# names them).
besideWithin() {
    local l t r b ol ot or ob width height
    read -r l t r b <<<"$(frameOf "$1")"
    read -r ol ot or ob <<<"${4:-$(frameOf "$2")}"
    read -r width height <<<"$(xdotool getdisplaygeometry)"
    [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le "$width" ] && [ "$b" -le "$height" ] ||
        fail "$3 ($l,$t to $r,$b) runs off the ${width}×${height} screen"
    if [ "$l" -lt "$or" ] && [ "$ol" -lt "$r" ] && [ "$t" -lt "$ob" ] && [ "$ot" -lt "$b" ]; then
        fail "$3 ($l,$t to $r,$b) covers its opener ($ol,$ot to $or,$ob)"
    fi
    echo "PASS: $3 ($l,$t to $r,$b) opens beside its opener ($ol,$ot to $or,$ob), within the screen"
}

# Presses keys ($2, a command) in window $1 until a window captioned $3 shows: an access key
# works in the active window only, which a loaded machine makes of the focused one a while
# later. Prints its id.
pressUntilShown() {
    for _ in $(seq 10); do
        xdotool windowfocus --sync "$1"
        sleep 0.5
        $2 >&2
        for _ in $(seq 30); do
            if xdotool search --onlyvisible --name "$3" >/dev/null 2>&1; then
                windowNamed "$3"
                return 0
            fi
            sleep 0.1
        done
    done
    fail "no window \"$3\" after $2"
}

# Alt and a key of the US layout ($1, an X keysym such as a), with the US layout alone.
latinAltKey() {
    setxkbmap -layout us
    xdotool key "alt+$1"
}

# Alt and a Cyrillic letter ($1, an X keysym such as Cyrillic_a) in the Russian layout with the
# US one configured beside it, as most Russian desktops have them: Qt then offers the Latin key
# of the same place too, which must not make the access key ambiguous.
russianAltKey() {
    setxkbmap -layout ru,us
    xdotool key "alt+$1"
}

# The window with the keyboard focus is $1 ($2 names it), within a few seconds.
focusIsIn() {
    local focused=""
    for _ in $(seq 50); do
        focused=$(xdotool getwindowfocus 2>/dev/null || true)
        [ "$focused" = "$1" ] && break
        sleep 0.1
    done
    [ "$focused" = "$1" ] || fail "the keyboard focus is in $focused ($(xdotool getwindowname "$focused" 2>/dev/null || true)), not in $2"
    echo "PASS: the keyboard focus is back in $2"
}

# Esc in window $1 closes it ($2 names it), and the focus is back in window $3 ($4).
escapeCloses() {
    xdotool windowfocus --sync "$1"
    sleep 0.3
    xdotool key Escape
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$2" >/dev/null 2>&1 || break
        sleep 0.1
    done
    xdotool search --onlyvisible --name "$2" >/dev/null 2>&1 && fail "Esc left $2 open"
    echo "PASS: Esc closes $2"
    focusIsIn "$3" "$4"
}

example=$here/../../examples/standard-liquid.json
launch "$example"
first=$app
input=$(windowNamed "ВВОД ИСХОДНЫХ ДАННЫХ")

# The form by Alt+A in the US layout: the key of Ф.
form=$(pressUntilShown "$input" "latinAltKey a" "ИСХОДНЫЕ ДАННЫЕ — ФОРМА")
alive "Alt+A in the input window"
shot root "keys-form$suffix.png"
besideWithin "$form" "$input" "the form" "$(designedArea "$input")"
escapeCloses "$form" "ИСХОДНЫЕ ДАННЫЕ — ФОРМА" "$input" "the input window"

# The design margins (Alt+З), a dialog: Esc closes it, the focus is back in the input window.
margins=$(pressUntilShown "$input" "altKey Cyrillic_ze" "ЗАГРЯЗНЕНИЯ И МАТЕРИАЛ СТЕНКИ")
escapeCloses "$margins" "ЗАГРЯЗНЕНИЯ И МАТЕРИАЛ СТЕНКИ" "$input" "the input window"

# РАСЧЕТ by its key (Alt+Р), then the variants by Alt+А in the Russian layout beside the US one.
results=$(pressUntilShown "$input" "altKey Cyrillic_er" "РЕЗУЛЬТАТЫ РАСЧЕТА")
variants=$(pressUntilShown "$results" "russianAltKey Cyrillic_a" "ВАРИАНТЫ ТЕПЛООБМЕННИКА")
alive "Alt+А in the results window"
shot root "keys-variants$suffix.png"
besideWithin "$variants" "$results" "the variants window"
escapeCloses "$variants" "ВАРИАНТЫ ТЕПЛООБМЕННИКА" "$results" "the results window"

# The study by Alt+B in the US layout (the key of И): within the screen, the focus back after.
study=$(pressUntilShown "$results" "latinAltKey b" "ИССЛЕДОВАНИЕ")
alive "Alt+B in the results window"
shot root "keys-study$suffix.png"
read -r l t r b <<<"$(frameOf "$study")"
read -r width height <<<"$(xdotool getdisplaygeometry)"
[ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le "$width" ] && [ "$b" -le "$height" ] ||
    fail "the study window ($l,$t to $r,$b) runs off the screen"
escapeCloses "$study" "ИССЛЕДОВАНИЕ" "$results" "the results window"

# A second copy while this one keeps the state: it keeps none, and asks at its exit.
launch
second=$app
for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --name "ДВУХТРУБНЫЕ ХОЛОДИЛЬНИКИ" 2>/dev/null | wc -l)" -ge 2 ] && break
    sleep 0.1
done
app=$first
kill "$first"
wait "$first" 2>/dev/null || true
app=$second
start=$(windowNamed "ДВУХТРУБНЫЕ ХОЛОДИЛЬНИКИ")
enter "$start" "Enter in the start window of the second copy"
answer "Сидоров С.С."
input=$(windowNamed "ВВОД ИСХОДНЫХ ДАННЫХ")
enter "$input" "Enter for stage 1"
for value in 1.5 90 20 40 30; do
    answer "$value"
done
# Alt+В: ВЫХОД ИЗ ПРОГРАММЫ asks first. Отмена (Esc) stays.
question=$(pressUntilShown "$input" "altKey Cyrillic_ve" "$prompt")
shot root "keys-end-question$suffix.png"
xdotool windowfocus --sync "$question"
xdotool key Escape
sleep 1
alive "Отмена of the question at ВЫХОД"
focusIsIn "$input" "the input window of the second copy"
echo "PASS: ВЫХОД of a copy that keeps nothing asks first; Отмена stays"
# Нет ends.
question=$(pressUntilShown "$input" "altKey Cyrillic_ve" "$prompt")
xdotool windowfocus --sync "$question"
altKey Cyrillic_en
for _ in $(seq 50); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "Нет of the question at ВЫХОД left the program running"
app=""
echo "PASS: Нет of the question at ВЫХОД ends the program"
