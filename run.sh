#!/usr/bin/env bash
# Installs what is missing, builds the desktop program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target hxcooler hxcooler-batch
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Нет графического дисплея: оконную программу запустить нельзя."
    echo "No display: the desktop program cannot start here. Try the batch tool instead:"
    echo "  build/dev/batch/hxcooler-batch examples/standard-liquid.json"
    exit 1
fi
exec build/dev/app/hxcooler "$@"
