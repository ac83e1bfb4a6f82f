#!/usr/bin/env bash
# Installs what is missing, builds and starts Pimrose.
#   scripts/run.sh             start Pimrose on this machine's desktop
#   scripts/run.sh --isolated  start it inside a fresh network namespace that
#                              has only loopback, so it cannot reach beyond
#                              this machine
# Further arguments go to Pimrose (for example a document file to open).
set -euo pipefail
root=$(cd "$(dirname "$0")/..; pwd)
isolated=0
if [ "${1:-}" = "--isolated" ]; then
    isolated=1
    shift
fi

missing=0
while read -r package; do
    dpkg -s "$package" >/dev/null 2>&1 || { missing=1; break; }
done < <(grep -v '^\s*#' "$root/scripts/packages.txt" | grep -v '^\s*$')
[ "$missing" -eq 0 ] || "$root/scripts/install-deps.sh"

"$root/scripts/build.sh"
pimrose="${ORV_BUILD_DIR:-$root/build}/bin/Pimrose"

if [ "$isolated" -eq 1 ]; then
    exec unshare -rn sh -c 'ip link set lo up && exec "$0" "$@"' "$pimrose" "$@"
fi
exec "$pimrose" "$@"
