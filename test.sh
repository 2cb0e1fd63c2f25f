#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   ./test.sh        unit, window and batch tests (optimised build with assertions)
#   ./test.sh --all  the same, then again under the address and undefined-behaviour
#                    sanitizers, then each fuzz target for a bounded time, then the Debian
#                    package built, installed, run and removed (what CI runs)
set -euo pipefail
cd "$(dirname "$0")"
all=0
[ "${1:-}" = "--all" ] && all=1

bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

run_preset() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$jobs"
    ctest --preset "$1" -j "$jobs"
}

# Formatting is mechanical: every source must already be as .clang-format has it.
find core fluids tables report rules cases run rating rating_study session study ui batch app tests bench fuzz -name '*.cpp' -o -name '*.h' |
    xargs clang-format --dry-run --Werror
echo "formatting: clean"

run_preset dev
if [ "$all" = 1 ]; then
    run_preset asan
    bash scripts/fuzz.sh
    bash scripts/package.sh
fi
