#!/usr/bin/env bash
# Times the batch tool on 10 000 varied valid design cases, as one whole process, and prints
# the cases per second.
#
#   bench/batch_throughput.sh [preset] [cases]     (defaults: dev, 10000)
#
# The cases are JSON Lines inside the input rows' ranges: both modes, liquids and gases, flows,
# temperatures, properties, allowed drops and, for the user's own exchanger, sizes. They come
# from a fixed seed, so every run times the same cases. Build first:
#   cmake --preset dev && cmake --build --preset dev --target hxcooler-batch
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-dev}"
count="${2:-10000}"
tool="build/${preset}/batch/hxcooler-batch"
if [ ! -x "$tool" ]; then
    echo "no $tool: build the preset $preset first" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cases="$work/cases.jsonl"

python3 - "$count" >"$cases" <<'PY'
import json, random, sys

rng = random.Random(20240611)
u = rng.uniform
for n in range(int(sys.argv[1])):
    gas = n % 4 == 3
    standard = 0 if n % 5 == 4 else 1
    t2n = round(u(5, 30), 1)
    t1n = round(u(60, 200 if gas else 160), 1)
    t1k = round(u(t2n + 5, t1n - 5), 1)
    t2k = round(u(t2n + 3, min(95, t1k + 10, t1n - 3)), 1)
    cp1 = round(u(0.95, 1.2) if gas else u(1.6, 4.2), 3)
    mu1 = round(u(0.012, 0.03), 4) if gas else round(u(0.3, 60), 3)
    lam1 = round(u(0.015, 0.06), 4) if gas else round(u(0.1, 0.6), 3)
    case = {
        "STANDARD": standard, "MEDIUM": 2 if gas else 1, "USER_NAME": f"Case {n}",
        "G1": round(u(0.02, 0.8) if gas else u(0.05, 6), 3),
        "T1n": t1n, "T2n": t2n, "T1k": t1k, "T2k": t2k,
        "Cp1": cp1, "Cp2": round(cp1 * u(0.9, 1.0), 3),
        "MU1": mu1, "MU2": round(mu1 * (u(0.93, 0.99) if gas else u(1.1, 3)), 4),
        "LAMBDA1": lam1, "LAMBDA2": round(lam1 * u(0.9, 1.1), 4),
        "RO": round(u(0.5, 10), 2) if gas else round(u(700, 1100)),
        "DELTAP1": round(u(0.05, 2), 2), "DELTAP2": round(u(0.05, 2), 2),
    }
    if standard == 0:
        d1 = round(u(14, 160))
        d2 = d1 + round(u(12, 80))
        case.update({"D1": d1, "DELTA1": round(u(1.5, 6), 1), "D2": d2,
                     "DELTA2": round(u(1.5, 5), 1), "L": round(u(1, 12), 1)})
    print(json.dumps(case, ensure_ascii=False))
PY

start=$(date +%s.%N)
status=0
"$tool" --json "$cases" >"$work/out.jsonl" 2>"$work/errors.txt" || status=$?
end=$(date +%s.%N)

# Exit status 3 means some case ended in an arithmetic failure; it still got its line.
if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
    echo "$tool failed with status $status" >&2
    exit 1
fi
lines=$(wc -l <"$work/out.jsonl")
failed=$(grep -c '"ok": *false' "$work/out.jsonl" || true)
awk -v n="$count" -v l="$lines" -v f="$failed" -v s="$start" -v e="$end" 'BEGIN {
    t = e - s
    printf "%d cases (%d results, %d ending in an arithmetic failure) in %.3f s: %.0f cases/s\n", n, l, f, t, n / t
}'
