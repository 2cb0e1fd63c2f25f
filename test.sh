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

# Formatting is mechanical: every source must already be as .clang-format has it. The sources
# are the repository's own (a new module's folder needs no list kept in step); outside a git
# checkout, every source but the build trees'.
sources() {
    git ls-files -- '*.cpp' '*.h' 2>/dev/null ||
        find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print
}
sources | xargs clang-format --dry-run --Werror
echo "formatting: clean"

run_preset dev
if [ "$all" = 1 ]; then
    run_preset asan
    bash scripts/fuzz.sh
    bash scripts/package.sh
fi
