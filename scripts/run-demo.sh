#!/usr/bin/env bash
# Installs what is missing, builds, and runs the module in the demo host.
# Without a display the host runs under Xvfb, writes a screenshot of each
# frame and prints their paths. Extra arguments go to the host (--lang zh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)" --target vistrel-host

host=build/release/bin/vistrel-host
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$host" "$@"
fi
shots="$PWD/build/screenshots"
exec xvfb-run -a -s "-screen 0 1600x1000x24" "$host" --screenshots "$shots" "$@"
