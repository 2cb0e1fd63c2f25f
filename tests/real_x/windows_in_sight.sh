#!/usr/bin/env bash
# Looks at the built desktop program's windows on a real X server (its own Xvfb, 1280 × 1024 at
# 96 dpi), without a window manager or with openbox: a refused value shows the red error window,
# and the prompt that asks again must leave it in sight; then the results and the variants
# window of each case below, whose texts run longest, must lie within the screen. Their
# screenshots are saved for a person to look at every text: nothing cut, no line broken.
#   windows_in_sight.sh PROGRAM SCREENSHOT_DIR [openbox]
# Saves start-window.png, error-and-prompt.png, hostile-pipe.png and hostile-deep.png (the
# messages about a named pipe and a value nested 100 000 deep given on the command line) and,
# for each case, <case>-results.png and <case>-variants.png (and standard-liquid-study.png, the
# study at its default range) in
# SCREENSHOT_DIR (with "-openbox" before ".png" under openbox). Needs xvfb, xdotool,
# imagemagick and, for the second form, openbox.
set -euo pipefail
program=$(realpath "$1")
shots=$2
manager=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
cases=("$here/../../examples/standard-liquid.json" "$here/../../examples/standard-gas.json"
    "$here/../../examples/nonstandard-accepted.json"
    "$here/../../examples/standard-fouled-copper.json" "$here"/../windows/long_cases/*.json)

HX_WINDOW_MANAGER=$manager
source "$here/session.sh"
suffix=${manager:+-$manager}

shot() {
    sleep 0.5
    import -window "$1" "$shots/$2$suffix.png"
    echo "screenshot $shots/$2$suffix.png"
}

# The error window and the prompt that asks again.
launch
start=$(windowNamed "ДВУХТРУБНЫЕ ХОЛОДИЛЬНИКИ")
shot "$start" start-window
enter "$start" "Enter in the start window"
answer "Иванов И.И."
input=$(windowNamed "ВВОД ИСХОДНЫХ ДАННЫХ")
enter "$input" "Enter for stage 1"
answer "500"
error=$(windowNamed "ОШИБКА!")
dialog=$(windowNamed "$prompt")
sleep 0.5
read -r el et er eb <<<"$(frameOf "$error")"
read -r dl dt dr db <<<"$(frameOf "$dialog")"
shot root error-and-prompt
if [ "$dl" -lt "$er" ] && [ "$el" -lt "$dr" ] && [ "$dt" -lt "$eb" ] && [ "$et" -lt "$db" ]; then
    fail "the prompt ($dl,$dt to $dr,$db) covers the error window ($el,$et to $er,$eb)"
fi
echo "PASS: the prompt asking again ($dl,$dt to $dr,$db) leaves the error window ($el,$et to $er,$eb) in sight"
stop() {
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=""
}
stop

# Hostile files on the command line: a named pipe (which once blocked the window for good) and
# a value nested 100 000 arrays deep (which once ended the program): the start window comes up
# with a message that says what is wrong, and the program goes on.
mkfifo "$work/pipe.json"
{
    printf '{"STANDARD": '
    head -c 100000 /dev/zero | tr '\0' '['
    printf 1
    head -c 100000 /dev/zero | tr '\0' ']'
    printf '}'
} >"$work/deep.json"
for hostile in pipe deep; do
    rm -rf "$XDG_STATE_HOME"
    launch "$work/$hostile.json"
    message=$(windowNamed "$prompt")
    windowNamed "ДВУХТРУБНЫЕ ХОЛОДИЛЬНИКИ" >/dev/null
    alive "hxcooler $hostile.json"
    shot root "hostile-$hostile"
    xdotool windowfocus --sync "$message"
    xdotool key Return
    sleep 0.5
    alive "the message about $hostile.json"
    stop
done
echo "PASS: a named pipe and a value nested 100 000 deep on the command line give a message"

# Alt+$2 in the results window $1 until the window captioned $3 shows (again should a busy
# machine have given the results window its focus too late for the key); prints its id.
openFromResults() {
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$1"
        sleep 0.3
        altKey "$2"
        sleep 1
        xdotool search --onlyvisible --name "$3" >/dev/null 2>&1 && break
    done
    windowNamed "$3"
}

# The results and variants windows of each case, within the screen.
read -r screenWidth screenHeight <<<"$(xdotool getdisplaygeometry)"
for file in "${cases[@]}"; do
    name=$(basename "$file" .json)
    rm -rf "$XDG_STATE_HOME"
    launch "$file"
    input=$(windowNamed "ВВОД ИСХОДНЫХ ДАННЫХ")
    enter "$input" "Enter for the calculation of $name"
    results=$(windowNamed "РЕЗУЛЬТАТЫ РАСЧЕТА")
    shot "$results" "$name-results"
    variants=$(openFromResults "$results" Cyrillic_a "ВАРИАНТЫ ТЕПЛООБМЕННИКА")
    shot "$variants" "$name-variants"
    read -r l t r b <<<"$(frameOf "$variants")"
    [ "$l" -ge 0 ] && [ "$r" -le "$screenWidth" ] ||
        fail "the variants window of $name ($l,$t to $r,$b) runs off the ${screenWidth}-pixel screen"
    read -r l t r b <<<"$(frameOf "$results")"
    [ "$t" -ge 0 ] && [ "$b" -le "$screenHeight" ] ||
        fail "the results window of $name ($l,$t to $r,$b) runs off the ${screenHeight}-pixel screen"
    # The study of the first case at its default range (Alt+И in the results window).
    if [ "$file" = "${cases[0]}" ]; then
        shot "$(openFromResults "$results" Cyrillic_i "ИССЛЕДОВАНИЕ")" "$name-study"
    fi
    stop
done
echo "PASS: the results and variants windows of ${#cases[@]} cases lie within the screen${manager:+ under $manager}"
