# Sourced by the scripts that drive the built desktop program on a real X server: an Xvfb of
# their own on a free display, a fresh runtime and state folder (never the real user's), and the
# keyboard steps a user takes. The sourcing script sets `program` (and `shots`, its screenshots'
# folder, if any) and starts the program by `launch`, into `app`; everything is stopped on exit
# and the work folder removed, unless the test failed. A script that ends without a `launch`
# fails there: it has tested nothing. With HX_WINDOW_MANAGER set (openbox, say) the same steps
# run under that window manager.
# Needs xvfb, xdotool, xclip (copies) and imagemagick (screenshots).

# The captions are Russian in UTF-8: in the C locale of a bare environment (a CI runner's) the
# shell compares them byte for byte as other characters and misses "CAPTION — file.json".
export LC_ALL=C.UTF-8

work=$(mktemp -d)
mkdir -m 700 "$work/runtime" "$work/logs"
app=""
xvfb=""
wm=""
# The starts of the program so far; the one running as `app` is named by appStart and logs to
# appLog.
starts=0
appStart=""
appLog=""
# Every step runs even when the program has already gone: under `set -e` a failed kill would
# end the cleanup and leave the Xvfb running. A test that fails keeps its work folder (the
# state, the lock, each start's log) beside its screenshots, to be looked at afterwards.
cleanup() {
    local status=$? pid kept
    # A script that comes to its end without having started the program has tested nothing,
    # whatever it printed (a script that lost its own set-up lines once did just that).
    if [ "$status" -eq 0 ] && [ "$starts" -eq 0 ]; then
        echo "FAIL: $(basename "$0") ended without starting the program (no launch): nothing was tested" >&2
        status=1
    fi
    for pid in "$app" "$wm" "$xvfb"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
        fi
    done
    if [ "$status" -ne 0 ]; then
        kept=${shots:-${TMPDIR:-/tmp}}/failed-$(basename "$0" .sh)${HX_WINDOW_MANAGER:+-$HX_WINDOW_MANAGER}-$(date -u +%Y%m%dT%H%M%SZ)
        if mv "$work" "$kept" 2>/dev/null; then
            echo "the work folder (state, lock, the log of each start) is kept in $kept" >&2
            exit "$status"
        fi
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    # What the program said last.
    if [ -s "$appLog" ]; then
        echo "--- the output of $appStart, $appLog:" >&2
        tail -n 30 "$appLog" >&2
    fi
    exit 1
}

# Starts the program with the arguments given, as `app`, its output in a log of this start's
# own: logs/NN-hxcooler[-FILE].log in the work folder.
launch() {
    local arg name=hxcooler
    for arg in "$@"; do
        name+=-$(basename "$arg")
    done
    starts=$((starts + 1))
    appStart="start $starts ($name)"
    appLog=$work/logs/$(printf '%02d' "$starts")-$name.log
    "$program" "$@" </dev/null >"$appLog" 2>&1 &
    app=$!
    echo "$appStart: pid $app, log $appLog"
}

# A display number of its own: Xvfb picks a free one and writes it to the given descriptor.
# -noreset: without it the server resets whenever its last client leaves (a program killed
# between two steps), and a program started during the reset cannot connect.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" </dev/null \
    >/dev/null 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -1 "$work/display")" XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
# The program keeps what is entered under the state folder: a fresh one of the test's own,
# never the real user's.
export XDG_STATE_HOME=$work/state
# An address-sanitized build reports a leak inside libdbus at its exit; it is not the program's.
printf 'leak:libdbus\n' >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
echo "Xvfb on $DISPLAY"
if [ -n "${HX_WINDOW_MANAGER:-}" ]; then
    "$HX_WINDOW_MANAGER" >"$work/wm.log" 2>&1 &
    wm=$!
    sleep 1
    kill -0 "$wm" 2>/dev/null || fail "$HX_WINDOW_MANAGER did not start: $(cat "$work/wm.log")"
    echo "window manager: $HX_WINDOW_MANAGER"
fi

# The caption of the program's text prompts (the name and every value).
prompt="Расчет двухтрубного водяного холодильника"

alive() {
    kill -0 "$app" 2>/dev/null || fail "the program of $appStart ended after $1"
}

# The one visible window whose caption is exactly $1 (a regular expression would let a caption
# with anything appended pass), or $1 followed by the case file the input window names
# ("ВВОД ИСХОДНЫХ ДАННЫХ — standard-liquid.json*").
windowNamed() {
    local id name
    # Up to 30 s: a loaded machine (a parallel build) can take seconds to map a window. A
    # program that has ended shows none: that fails at once.
    for _ in $(seq 300); do
        if [ -n "$app" ] && ! kill -0 "$app" 2>/dev/null; then
            fail "the program of $appStart has ended while waiting for a window captioned \"$1\""
        fi
        for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            name=$(xdotool getwindowname "$id")
            if [ "$name" = "$1" ] || [[ "$name" == "$1 — "* ]]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no window captioned exactly \"$1\"; visible: $(visibleCaptions)"
}

# "left top right bottom" of window $1 on the screen, with the frame a window manager drew.
frameOf() {
    local x y w h extents l=0 r=0 t=0 b=0
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    x=$X y=$Y w=$WIDTH h=$HEIGHT
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    if [ -n "$extents" ]; then
        IFS=, read -r l r t b <<<"$extents"
    fi
    echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

visibleCaptions() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        printf '"%s" ' "$(xdotool getwindowname "$id")"
    done
}

# Types $1 into the window that has the focus. xdotool types a letter the layout lacks through
# a key code it remaps for the moment; typed at its own pace a Cyrillic letter is now and then
# lost ("ИВАНОВ И.." for "Иванов И.И."), so text beyond ASCII goes at a tenth of a second a key.
typeText() {
    local delay=12
    if LC_ALL=C grep -q '[^ -~]' <<<"$1"; then
        delay=120
    fi
    xdotool type --delay "$delay" "$1"
}

# Answers one prompt: the real text dialog, captioned with the program title, takes the typed
# text and Enter.
answer() {
    local dialog
    dialog=$(windowNamed "$prompt")
    xdotool windowfocus --sync "$dialog"
    typeText "$1"
    xdotool key Return
    # The next prompt has the same caption: wait until this one is gone, so that the next
    # answer never goes to a dialog that is closing.
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "$prompt" 2>/dev/null | grep -qx "$dialog" || break
        sleep 0.1
    done
    alive "the answer \"$1\""
}

# Alt and a Cyrillic letter ($1, an X keysym such as Cyrillic_ve), as a Russian keyboard sends
# it: the Russian layout alone while the key is pressed, then the layouts as they were.
# xdotool's own way with a letter the layout lacks (a key code remapped for a moment, or a key of
# a second layout) can reach the program as another key: on a loaded machine, or under openbox
# Alt+Ф came as Alt+A.
altKey() {
    local layouts
    layouts=$(setxkbmap -query | awk '/^layout:/ {print $2}')
    setxkbmap -layout ru
    xdotool key "alt+$1"
    setxkbmap -layout "${layouts:-us}"
}

# The dialog captioned exactly $3 that Alt+$2 (an X keysym such as Cyrillic_de) opens from
# window $1: its id on stdout. The key again, up to three times, if a loaded machine gave the
# window its focus too late; fails naming the visible captions when none opened.
dialogByAltKey() {
    local dialog=""
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$1"
        sleep 0.3
        altKey "$2"
        for _ in $(seq 30); do
            dialog=$(xdotool search --onlyvisible --name "^$3\$" 2>/dev/null | head -1 || true)
            if [ -n "$dialog" ]; then
                echo "$dialog"
                return 0
            fi
            sleep 0.1
        done
    done
    fail "Alt+$2 opened no dialog captioned \"$3\"; visible: $(visibleCaptions)"
}

# True while window $1 still stands with the caption exactly $2.
isShown() {
    xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | grep -qx "$1"
}

# Waits up to 5 s for window $1, captioned $2, to close; fails with $3 when it stays.
closes() {
    for _ in $(seq 50); do
        isShown "$1" "$2" || return 0
        sleep 0.1
    done
    fail "$3"
}

# Enter in window $1, after which the program must still be running ($2 says what it was).
enter() {
    xdotool windowfocus --sync "$1"
    sleep 0.2
    xdotool key Return
    sleep 0.3
    alive "$2"
}

# A screenshot of window $1 (or "root") as $2 in the caller's `shots` folder, if it gave one.
shot() {
    [ -n "${shots:-}" ] || return 0
    sleep 0.5
    import -window "$1" "$shots/$2"
    echo "screenshot $shots/$2"
}

batch=${HXCOOLER_BATCH:-$(dirname "$program")/../batch/hxcooler-batch}

# The report the results window $1 shows ends as the batch tool's printout of the design case
# $2 (JSON) does: the screen shows the last pieces of the printout.
reportIsBatchs() {
    local shown printed
    shown=$(copied "$1" | sed 's/[[:space:]]*$//')
    printed=$(printf '%s' "$2" | "$batch" | sed 's/[[:space:]]*$//')
    [ -n "$shown" ] || fail "the results window shows nothing"
    case "$printed" in
        *"$shown") ;;
        *) fail "the results window shows a report that hxcooler-batch does not print for $2: ${shown:0:400}" ;;
    esac
}

# Keys pressed in the focused window, each after the last has been handled.
keys() {
    local k
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.3
    done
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
