#!/usr/bin/env bash
# Build figures from a build folder's Ninja log:
#   scripts/build-stats.sh [build folder] [count]
# prints the summed time of every build step as it last ran (after a clean
# build: the compiler and linker time of the whole build), split into
# compiling, precompiled headers, linking and other steps, the wall time of the
# last Ninja run, and the slowest steps (20 unless count says otherwise).
# Check a change against the build budget with a clean build:
#   rm -rf build-tests && ORV_BUILD_JOBS=2 scripts/test.sh && scripts/build-stats.sh build-tests
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${ORV_TEST_BUILD_DIR:-$root/build-tests}}
count=${2:-20}
log="$build/.ninja_log"
[ -f "$log" ] || { echo "build-stats.sh: no Ninja log at $log" >&2; exit 1; }
python3 - "$log" "$count" <<'PY'
import sys

path, count = sys.argv[1], int(sys.argv[2])
runs, current, last_end = [], [], -1
with open(path) as log:
    for line in log:
        if line.startswith('#'):
            continue
        fields = line.rstrip('\n').split('\t')
        if len(fields) < 4:
            continue
        start, end, output = int(fields[0]), int(fields[1]), fields[3]
        # Ninja writes steps as they finish, so end times rise within one run;
        # a drop means a new run began.
        if end < last_end and current:
            runs.append(current)
            current = []
        current.append((start, end, output))
        last_end = end
if current:
    runs.append(current)
if not runs:
    sys.exit("build-stats.sh: the Ninja log is empty")

latest = {}
for run in runs:
    for start, end, output in run:
        latest[output] = end - start

def kind(output):
    if output.endswith('.gch'):
        return 'precompiled headers'
    if output.endswith('.o'):
        return 'compiling'
    if output.endswith(('.so', '.a')) or '/' not in output or output.split('/')[-1].find('.') < 0 \
            or '.so.' in output:
        return 'linking'
    return 'other steps'

totals = {}
for output, ms in latest.items():
    totals[kind(output)] = totals.get(kind(output), 0) + ms
summed = sum(latest.values())
last = runs[-1]
wall = max(e for _, e, _ in last) - min(s for s, _, _ in last)

def minutes(ms):
    return f"{ms / 60000:6.1f} min"

print(f"steps (latest of each output): {len(latest)}")
print(f"summed step time:              {minutes(summed)}")
for name in ('compiling', 'precompiled headers', 'linking', 'other steps'):
    if name in totals:
        print(f"  {name + ':':28} {minutes(totals[name])}")
print(f"wall time of the last run:     {minutes(wall)} ({len(last)} steps)")
print(f"slowest {count} steps:")
for output, ms in sorted(latest.items(), key=lambda item: -item[1])[:count]:
    print(f"  {ms / 1000:7.1f} s  {output}")
PY
