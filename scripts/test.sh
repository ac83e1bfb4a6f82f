#!/usr/bin/env bash
# Installs what is missing, builds the tests' folder (scripts/build.sh --tests),
# then runs every test with CTest inside a fresh network namespace
# (only loopback, so no test can send a packet beyond this machine), with HOME,
# the XDG folders and XDG_RUNTIME_DIR in a temporary folder and the offscreen
# Qt platform. Extra arguments go to ctest (for example -R logging).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_TEST_BUILD_DIR:-$root/build-tests}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --tests

sandbox=$(mktemp -d /tmp/pimrose-tests.XXXXXX)
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home" "$sandbox/runtime"
chmod 700 "$sandbox/runtime"

export HOME="$sandbox/home"
export XDG_DATA_HOME="$sandbox/home/.local/share"
export XDG_CONFIG_HOME="$sandbox/home/.config"
export XDG_STATE_HOME="$sandbox/home/.local/state"
export XDG_CACHE_HOME="$sandbox/home/.cache"
export XDG_RUNTIME_DIR="$sandbox/runtime"
export QT_QPA_PLATFORM=offscreen
# For a sanitizer build (ORV_SANITIZE, docs/development.md); other builds
# ignore them.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-suppressions=$root/tests/sanitizers/tsan.supp}

unshare -rn sh -c 'ip link set lo up && cd "$0" && exec ctest --output-on-failure -j"$(nproc)" "$@"' \
    "$build" "$@"
