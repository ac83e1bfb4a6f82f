#!/usr/bin/env bash
# The session of scripts/run.sh --with-simulator, run inside a fresh network
# namespace (loopback only):
#   simulator-session.sh BIN usb|network [Pimrose arguments...]
# usb:     orv-reader-sim on a virtual USB bus, orv-update-service offering a
#          firmware package under a throwaway certificate for "localhost", and
#          Pimrose reaching both (ORV_VIRTUAL_HID_SOCKET, ORV_FIRMWARE_UPDATE_URL,
#          ORV_FIRMWARE_UPDATE_CA).
# network: orv-reader-sim answering discovery on 127.0.0.1, and Pimrose
#          looking there (ORV_DISCOVERY_TARGETS).
# The sockets, the certificate and the package live in a temporary folder
# that goes with the session. The session ends with Pimrose, whose exit status
# it returns; the simulator and the service are stopped then. SIGTERM, SIGINT
# and SIGHUP are passed on to Pimrose, which quits in order.
set -uo pipefail
bin=$1
road=$2
shift 2

fail() {
    echo "run.sh: $*" >&2
    exit 1
}

ip link set lo up || fail "cannot bring the loopback interface up"
folder=$(mktemp -d "${TMPDIR:-/tmp}/pimrose-simulator.XXXXXX") || fail "cannot make a temporary folder"
helpers=()
pimrose_pid=

stop_helpers() {
    local pid
    for pid in "${helpers[@]}"; do
        kill -TERM "$pid" 2>/dev/null
    done
    for pid in "${helpers[@]}"; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$folder"
}
trap stop_helpers EXIT

# Before Pimrose runs, a request to quit ends the session at once.
pass_on() {
    [[ -n $pimrose_pid ]] || exit 143
    kill -"$1" "$pimrose_pid" 2>/dev/null
}
trap 'pass_on TERM' TERM
trap 'pass_on INT' INT
trap 'pass_on HUP' HUP

# start_helper NAME PROGRAM [ARGUMENTS...]: starts the program in the
# background, waits for its first output line (its address), prints it and
# leaves it in $first_line.
start_helper() {
    local name=$1 output
    shift
    output="$folder/$(basename "$1").out"
    # The file exists before the helper starts: the background shell opens it
    # only once it runs, which can be after the first look for its line below.
    : >"$output"
    "$@" >"$output" &
    local pid=$!
    helpers+=("$pid")
    local tries
    for ((tries = 0; tries < 300; tries++)); do
        if [[ $(wc -l <"$output") -ge 1 ]]; then
            first_line=$(head -n 1 "$output")
            echo "$first_line"
            return 0
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            fail "$name did not start (exit status $?)"
        fi
        sleep 0.1
    done
    fail "$name did not start within 30 s"
}

simulator_args=(--control "$folder/reader.control")
[[ $road == usb ]] && simulator_args+=(--usb "$folder/reader.usb")
read -r -a extra_args <<<"${ORV_READER_SIM_ARGS:-}"
start_helper orv-reader-sim "$bin/orv-reader-sim" "${simulator_args[@]}" "${extra_args[@]}"
echo "Commands for the reader, from another terminal: $bin/orv-reader-sim --send $folder/reader.control COMMAND" \
    "(insert, remove, queue OD, state, help)"

if [[ $road == usb ]]; then
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -batch \
        -keyout "$folder/key.pem" -out "$folder/cert.pem" -days 2 \
        -subj /CN=localhost -addext subjectAltName=DNS:localhost 2>/dev/null \
        || fail "openssl could not make a certificate for localhost"
    version=${ORV_FIRMWARE_VERSION:-7}
    package=${ORV_FIRMWARE_PACKAGE:-}
    if [[ -z $package ]]; then
        package="$folder/firmware-$version.zip"
        "$bin/orv-reader-sim" --write-firmware-package "$package" --firmware-version "$version" >/dev/null \
            || fail "orv-reader-sim could not write a firmware package"
    fi
    start_helper orv-update-service "$bin/orv-update-service" --certificate "$folder/cert.pem" \
        --key "$folder/key.pem" --package "$package" --firmware-version "$version" \
        --release-note "Steadier readings and a faster start."
    echo "The update service offers firmware version $version ($package)"
    export ORV_VIRTUAL_HID_SOCKET="$folder/reader.usb"
    export ORV_FIRMWARE_UPDATE_URL="$first_line"
    export ORV_FIRMWARE_UPDATE_CA="$folder/cert.pem"
else
    export ORV_DISCOVERY_TARGETS=127.0.0.1
fi

# Pimrose runs in the background so that a request to quit reaches this
# script while it waits, and is passed on.
"$bin/Pimrose" "$@" &
pimrose_pid=$!
while :; do
    wait "$pimrose_pid"
    status=$?
    kill -0 "$pimrose_pid" 2>/dev/null || break
done
exit "$status"
