#!/usr/bin/env bash
# Installs what is missing, builds the optimised tree, then runs the benchmark programs of bench/: every
# one, or only the one named (`scripts/bench.sh fits` or `bench_fits`). Each
# prints one line per case: the case, its figure and, where it compares with
# a reference or a target, the ratio.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

programs=()
if [ $# -gt 0 ]; then
    name=${1#bench_}
    if [ ! -x "$build/bench/bench_$name" ]; then
        echo "No benchmark bench_$name in $build/bench" >&2
        exit 2
    fi
    programs=("$build/bench/bench_$name")
else
    for program in "$build"/bench/bench_*; do
        [ -x "$program" ] && programs+=("$program")
    done
fi
if [ ${#programs[@]} -eq 0 ]; then
    echo "No benchmark programs in $build/bench" >&2
    exit 2
fi

for program in "${programs[@]}"; do
    echo "== $(basename "$program")"
    "$program"
done
