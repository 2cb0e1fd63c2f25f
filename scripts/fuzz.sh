#!/usr/bin/env bash
# Builds the fuzz targets (preset `fuzz`, clang 14 with libFuzzer and the address and
# undefined-behaviour sanitizers) and runs each for FUZZ_SECONDS (default 60) on a copy of its
# seed corpus. Prints per target the executions and whether it found anything; exits non-zero
# on any finding. The reproducers stay in build/fuzz-work/<target>/.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${FUZZ_SECONDS:-60}"
# Longest a single input may take [s]; longer counts as a hang.
per_input_timeout="${FUZZ_TIMEOUT:-10}"
targets=(prompt calculation batch)

cd "$root"
"$root/scripts/setup.sh" || exit 1
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]/%/_fuzzer}" >/dev/null || exit 1

work="$root/build/fuzz-work"
status=0
for t in "${targets[@]}"; do
    dir="$work/$t"
    rm -rf "$dir"
    mkdir -p "$dir/corpus"
    cp "$root/fuzz/corpus/$t/"* "$dir/corpus/"
    dict=()
    [ -f "$root/fuzz/$t.dict" ] && dict=(-dict="$root/fuzz/$t.dict")
    # Earlier findings, kept as reproducers, are replayed first: each must pass once fixed.
    replay=0
    if [ -d "$root/fuzz/regressions/$t" ]; then
        "$root/build/fuzz/fuzz/${t}_fuzzer" "$root/fuzz/regressions/$t"/* >"$dir/replay.log" 2>&1 ||
            replay=1
    fi
    (
        cd "$dir" &&
            "$root/build/fuzz/fuzz/${t}_fuzzer" "${dict[@]}" -max_total_time="$seconds" \
                -timeout="$per_input_timeout" -rss_limit_mb=2048 -print_final_stats=1 \
                -artifact_prefix="$dir/" corpus >"$dir/log" 2>&1
    )
    rc=$?
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)"
    if [ $replay -ne 0 ]; then
        status=1
        echo "$t: a kept reproducer in fuzz/regressions/$t still fails; log: $dir/replay.log"
        grep -E '^\*\*\* |^SUMMARY' "$dir/replay.log" | head -3 | sed 's/^/    /'
    fi
    if [ $rc -eq 0 ]; then
        echo "$t: ${runs:-0} executions in ${seconds} s, nothing found"
    else
        status=1
        finding="$(ls "$dir" | grep -E '^(crash|timeout|oom|leak|slow-unit)-' | head -1)"
        echo "$t: ${runs:-0} executions, FOUND ${finding:-a failure (exit $rc)}; log: $dir/log"
        grep -E '^\*\*\* |^SUMMARY' "$dir/log" | head -3 | sed 's/^/    /'
    fi
done
exit $status
