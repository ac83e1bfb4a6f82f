#!/usr/bin/env bash
# Configures (once) and builds everything with CMake, Ninja and ccache.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_BUILD_DIR:-$root/build}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja
fi
cmake --build "$build" -- -j"${ORV_BUILD_JOBS:-$(nproc)}"
