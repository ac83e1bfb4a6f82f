#!/usr/bin/env bash
# Installs what is missing, builds and starts Pimrose.
#   scripts/run.sh                   start Pimrose on this machine's desktop
#   scripts/run.sh --isolated        start it inside a fresh network namespace
#                                    that has only loopback, so it cannot reach
#                                    beyond this machine
#   scripts/run.sh --with-simulator  start orv-reader-sim and Pimrose together
#                                    in one fresh network namespace: Pimrose
#                                    finds the simulated reader through its
#                                    normal discovery on 127.0.0.1; the
#                                    simulator stops when Pimrose ends
# Further arguments go to Pimrose (for example a document file to open).
# ORV_READER_SIM_ARGS holds extra options for orv-reader-sim (for example
# "--serial PMR-000777"; see orv-reader-sim --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=desktop
case "${1:-}" in
    --isolated) mode=isolated; shift ;;
    --with-simulator) mode=simulator; shift ;;
esac

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
bin="${ORV_BUILD_DIR:-$root/build}/bin"
pimrose="$bin/Pimrose"

case "$mode" in
isolated)
    exec unshare -rn sh -c 'ip link set lo up && exec "$0" "$@"' "$pimrose" "$@"
    ;;
simulator)
    # Inside the namespace: the simulator starts first and reports its
    # address on its first output line; Pimrose then sends its discovery
    # queries to 127.0.0.1 only. The simulator goes when Pimrose ends, however
    # it ends, and Pimrose gives the exit status.
    # shellcheck disable=SC2016
    exec unshare -rn bash -c '
        set -u
        ip link set lo up || exit 1
        simulator=$1 pimrose=$2
        shift 2
        read -r -a simulator_args <<< "${ORV_READER_SIM_ARGS:-}"
        exec 3< <(exec "$simulator" "${simulator_args[@]}")
        simulator_pid=$!
        trap "kill -TERM $simulator_pid 2>/dev/null; wait $simulator_pid 2>/dev/null" EXIT
        if ! read -r started <&3; then
            wait "$simulator_pid"
            status=$?
            echo "run.sh: orv-reader-sim did not start (exit status $status)" >&2
            exit 1
        fi
        echo "$started"
        ORV_DISCOVERY_TARGETS=127.0.0.1 "$pimrose" "$@"
    ' run-with-simulator "$bin/orv-reader-sim" "$pimrose" "$@"
    ;;
esac
exec "$pimrose" "$@"
