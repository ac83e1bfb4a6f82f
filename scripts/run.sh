#!/usr/bin/env bash
# Installs what is missing, builds and starts Pimrose.
#   scripts/run.sh                   start Pimrose on this machine's desktop
#   scripts/run.sh --isolated        start it inside a fresh network namespace
#                                    that has only loopback, so it cannot reach
#                                    beyond this machine
#   scripts/run.sh --with-simulator  start a simulated Pimrose reader on a
#                                    virtual USB bus, a local firmware update
#                                    service offering a newer firmware, and
#                                    Pimrose, all in one fresh network
#                                    namespace; Pimrose finds the reader as a
#                                    USB reader and can update its firmware
#   scripts/run.sh --with-simulator --network
#                                    start the simulated reader as a network
#                                    reader instead, found by the normal
#                                    discovery on 127.0.0.1 (no update service)
# With the simulator, the first line is the simulator's; it names the socket
# that takes the reader's commands from another terminal
# (build/bin/orv-reader-sim --send SOCKET insert). Everything ends when
# Pimrose ends, and Pimrose gives the exit status.
# Further arguments go to Pimrose (for example a document file to open).
# ORV_READER_SIM_ARGS holds extra options for orv-reader-sim (for example
# "--serial PMR-000777"; see orv-reader-sim --help). ORV_FIRMWARE_PACKAGE names
# a firmware update package for the service to offer instead of the one it
# writes, ORV_FIRMWARE_VERSION the version the service names (default 7: the
# simulated reader runs firmware 1, and its images carry versions up to 4,
# which a package must exceed to be written). ORV_SKIP_BUILD=1 starts the programs
# already built in ORV_BUILD_DIR without installing or building anything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=desktop
road=usb
case "${1:-}" in
    --isolated) mode=isolated; shift ;;
    --with-simulator)
        mode=simulator
        shift
        if [[ ${1:-} == --network ]]; then
            road=network
            shift
        fi
        ;;
esac

if [[ ${ORV_SKIP_BUILD:-} != 1 ]]; then
    "$root/scripts/install-deps.sh"
    "$root/scripts/build.sh"
fi
bin=$(cd "${ORV_BUILD_DIR:-$root/build}/bin" && pwd)
pimrose="$bin/Pimrose"

case "$mode" in
isolated)
    exec unshare -rn sh -c 'ip link set lo up && exec "$0" "$@"' "$pimrose" "$@"
    ;;
simulator)
    exec unshare -rn "$root/scripts/simulator-session.sh" "$bin" "$road" "$@"
    ;;
esac
exec "$pimrose" "$@"
