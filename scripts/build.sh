#!/usr/bin/env bash
# Configures and builds with CMake, Ninja and ccache, in one of two folders:
#   scripts/build.sh          the optimised application, plug-ins, simulator and
#                             benchmarks (RelWithDebInfo) in ${ORV_BUILD_DIR:-build}
#   scripts/build.sh --tests  everything the tests need, with the test flags
#                             (-Og, assertions on, warnings as errors), in
#                             ${ORV_TEST_BUILD_DIR:-build-tests}
# ORV_BUILD_JOBS sets the number of parallel jobs (default: all cores);
# ORV_SANITIZE (address,undefined or thread) builds with sanitizers: give such a
# build a folder of its own. ORV_BUILD_TARGETS (names separated by spaces)
# builds only those targets.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = --tests ]; then
    build=${ORV_TEST_BUILD_DIR:-$root/build-tests}
    options=(-DCMAKE_BUILD_TYPE=Debug -DORV_BUILD_TESTS=ON -DORV_BUILD_BENCHMARKS=ON -DORV_WERROR=ON)
else
    build=${ORV_BUILD_DIR:-$root/build}
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_BUILD_TESTS=OFF -DORV_BUILD_BENCHMARKS=ON)
fi
# Configuring again is quick and keeps the folder's options as this script sets them.
options+=(-DORV_SANITIZE="${ORV_SANITIZE:-}")
cmake -S "$root" -B "$build" -G Ninja "${options[@]}" >/dev/null
targets=()
for target in ${ORV_BUILD_TARGETS:-}; do
    targets+=(--target "$target")
done
cmake --build "$build" "${targets[@]}" -- -j"${ORV_BUILD_JOBS:-$(nproc)}"
