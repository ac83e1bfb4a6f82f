#!/usr/bin/env bash
# Build figures from a build folder's Ninja log:
#   scripts/build-stats.sh [build folder] [count]
# prints the summed time of every build step as it last ran (after a clean
# build: the compiler and linker time of the whole build), split into
# compiling, precompiled headers, linking, moc and other steps (resources, QML
# caches, translations, copies), the wall time of the last Ninja run, and the
# slowest steps (20 unless count says otherwise). A step with several outputs
# counts once. The times are the steps' wall times as Ninja logged them: on a
# busy machine they run above the processor time the steps take.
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
        if len(fields) < 5:
            continue
        start, end, output, command = int(fields[0]), int(fields[1]), fields[3], fields[4]
        # Ninja writes steps as they finish, so end times rise within one run;
        # a drop means a new run began.
        if end < last_end and current:
            runs.append(current)
            current = []
        current.append((start, end, output, command))
        last_end = end
if current:
    runs.append(current)
if not runs:
    sys.exit("build-stats.sh: the Ninja log is empty")

# Ninja logs a step once per output: a step with several outputs (moc's
# timestamp and its file list, a generated file by relative and by absolute
# path) shares start, end and command hash, and is counted once.
latest = {}
for run in runs:
    for start, end, output, command in run:
        latest[output] = (start, end, command)
steps = {}
for output, (start, end, command) in latest.items():
    steps.setdefault((start, end, command), []).append(output)

def kind(outputs):
    name = min(outputs, key=len)
    if any(o.endswith('_autogen/timestamp') for o in outputs):
        return 'moc (AUTOMOC)'
    if name.endswith('.gch'):
        return 'precompiled headers'
    if name.endswith('.o'):
        return 'compiling'
    base = name.split('/')[-1]
    if name.endswith(('.so', '.a')) or '.so.' in name or ('.' not in base and '/' in name):
        return 'linking'
    return 'other steps'

totals = {}
for key, outputs in steps.items():
    ms = key[1] - key[0]
    totals[kind(outputs)] = totals.get(kind(outputs), 0) + ms
summed = sum(totals.values())
last = runs[-1]
wall = max(e for _, e, _, _ in last) - min(s for s, _, _, _ in last)

def minutes(ms):
    return f"{ms / 60000:6.1f} min"

tool = totals.get('compiling', 0) + totals.get('precompiled headers', 0) + totals.get('linking', 0)
print(f"steps (latest of each):        {len(steps)} ({len(latest)} outputs)")
print(f"summed step time:              {minutes(summed)}")
print(f"  compiler and linker:         {minutes(tool)}")
for name in ('compiling', 'precompiled headers', 'linking', 'moc (AUTOMOC)', 'other steps'):
    if name in totals:
        print(f"  {name + ':':28} {minutes(totals[name])}")
print(f"wall time of the last run:     {minutes(wall)}")
print(f"slowest {count} steps:")
for key, outputs in sorted(steps.items(), key=lambda item: item[0][0] - item[0][1])[:count]:
    print(f"  {(key[1] - key[0]) / 1000:7.1f} s  {min(outputs, key=len)}")
PY
