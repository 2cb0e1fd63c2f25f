#!/usr/bin/env bash
# Checks the harness of the real-display tests (session.sh) with a stand-in for the program that
# ends at once, as one that aborts at its start does: each start logs to its own file; waiting
# for a window of a program that has ended fails at once, naming the start; and the failing test
# keeps its work folder (with those logs) beside its screenshots. And a script that comes to its
# end without starting the program fails, whatever it printed.
#   harness.sh
# Needs xvfb and xdotool.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

cat >"$shots/aborts" <<'PROGRAM'
#!/bin/sh
echo "the stand-in started with: $*"
echo "cannot connect to the display" >&2
exit 134
PROGRAM
chmod +x "$shots/aborts"

cat >"$shots/test.sh" <<'TEST'
set -euo pipefail
program=$1
shots=$2
source "$3/session.sh"
launch first.json
sleep 1
launch second.json
windowNamed "ДВУХТРУБНЫЕ ХОЛОДИЛЬНИКИ" >/dev/null
echo "not reached"
TEST

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

began=$(date +%s)
status=0
output=$(bash "$shots/test.sh" "$shots/aborts" "$shots" "$here" 2>&1) || status=$?
took=$(($(date +%s) - began))
echo "$output"
[ "$status" -ne 0 ] || fail "waiting for the window of a program that has ended passed"
case "$output" in
    *"not reached"*) fail "the wait went on past a program that had ended" ;;
esac
[ "$took" -lt 15 ] || fail "the wait for a window of a program that had ended took $took s"
case "$output" in
    *"start 2 (hxcooler-second.json) has ended"*) ;;
    *) fail "the failure does not name the start whose program ended" ;;
esac
case "$output" in
    *"cannot connect to the display"*) ;;
    *) fail "the failure does not show what the program said" ;;
esac
kept=$(find "$shots" -maxdepth 1 -name 'failed-test-*' -type d)
[ -n "$kept" ] || fail "the failing test's work folder was not kept beside its screenshots"
for start in 01-hxcooler-first.json 02-hxcooler-second.json; do
    grep -q "started with: ${start#*-hxcooler-}" "$kept/logs/$start.log" ||
        fail "no log of its own for $start in $kept/logs: $(ls "$kept/logs")"
done
[ -d "$kept/runtime" ] || fail "the kept work folder lacks the runtime folder"

# A script that never starts the program fails at its end, though it reports success.
cat >"$shots/idle.sh" <<'TEST'
set -euo pipefail
program=$1
shots=$2
source "$3/session.sh"
echo "PASS: nothing checked"
TEST
status=0
output=$(bash "$shots/idle.sh" "$shots/aborts" "$shots" "$here" 2>&1) || status=$?
echo "$output"
[ "$status" -ne 0 ] || fail "a script that never started the program passed"
case "$output" in
    *"idle.sh ended without starting the program"*) ;;
    *) fail "the failure of a script that never started the program does not say so" ;;
esac
echo "PASS: each start logs to its own file; a wait for a window fails at once, naming the start whose program has ended ($took s); the failing test's work folder is kept; a script that starts nothing fails"
