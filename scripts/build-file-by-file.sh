#!/usr/bin/env bash
# Builds the libraries, the plug-ins and the programs once file by file: with
# unity batches and precompiled headers off, every source is compiled on its
# own, so one that compiles only through another file of its batch or through
# the precompiled header (a missing #include) fails here. Run it before landing
# a change that adds or moves sources or includes; docs/development.md says
# what it costs. Warnings are errors, as in the test build. Test programs are
# left out.
#   ${ORV_FILE_BY_FILE_BUILD_DIR:-build-file-by-file}  the build folder
#   ORV_BUILD_JOBS                                     parallel jobs (default: all cores)
# Extra arguments go to Ninja (for example -k 0).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_FILE_BY_FILE_BUILD_DIR:-$root/build-file-by-file}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DORV_BUILD_TESTS=OFF -DORV_BUILD_BENCHMARKS=OFF -DORV_WERROR=ON \
    -DORV_UNITY_BUILD=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
cmake --build "$build" -- -j"${ORV_BUILD_JOBS:-$(nproc)}" "$@"
