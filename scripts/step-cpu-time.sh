#!/usr/bin/env bash
# A compiler and linker launcher that records each build step's processor
# time (user + system seconds, then wall seconds) and its output file, one line
# per step, in the file ORV_STEP_TIME_LOG; GNU time (/usr/bin/time) measures.
# On a busy machine wall times swell with the load while processor times stay
# near what the step costs, so this compares build changes where the Ninja log
# cannot. For a clean measurement,
# without ccache:
#   cmake -S . -B build-cpu -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORV_BUILD_TESTS=ON \
#       -DORV_BUILD_BENCHMARKS=ON -DCMAKE_CXX_COMPILER_LAUNCHER=$PWD/scripts/step-cpu-time.sh \
#       -DCMAKE_CXX_LINKER_LAUNCHER=$PWD/scripts/step-cpu-time.sh
#   ORV_STEP_TIME_LOG=$PWD/build-cpu/steps.log ninja -C build-cpu -j4
#   awk '{ s += $1 } END { print s / 60 " min" }' build-cpu/steps.log
# mold finishes a link in a child process that outlives the measured one, so
# link times come out low.
set -uo pipefail
log=${ORV_STEP_TIME_LOG:?set ORV_STEP_TIME_LOG to the file that collects the step times}
output=
previous=
for argument in "$@"; do
    [ "$previous" = -o ] && output=$argument
    previous=$argument
done
times=$(mktemp)
CCACHE_DISABLE=1 /usr/bin/time -f '%U %S %e' -o "$times" "$@"
status=$?
if [ "$status" -eq 0 ]; then
    read -r user system wall < "$times"
    awk -v u="$user" -v s="$system" -v w="$wall" -v o="$output" \
        'BEGIN { printf "%.2f %s %s\n", u + s, w, o }' >> "$log"
fi
rm -f "$times"
exit "$status"
