#!/usr/bin/env bash
# Builds and runs the screenshot test cases (GoogleTest cases and the QML
# screenshot programs), as scripts/test.sh builds and runs tests, with
# ORV_SCREENSHOT_DIR set so that they save their PNGs; then plays the
# application's screenshot scenario (pimrose-screenshots) under Xvfb, inside a
# fresh network namespace with only loopback up, which saves one PNG per state
# as "<NN>-<page>-<state>.png".
# Usage: scripts/screenshots.sh [folder]   (default: build/screenshots/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_TEST_BUILD_DIR:-$root/build-tests}
folder=${1:-$root/build/screenshots}
mkdir -p "$folder"
ORV_SCREENSHOT_DIR=$(cd "$folder" && pwd)
export ORV_SCREENSHOT_DIR
# The scenario's CTest case is the program below, run once.
"$root/scripts/test.sh" -R "[Ss]creenshot" -E "^pimrose_screenshots$"

player="$build/testbin/pimrose_screenshots/pimrose-screenshots"
unshare -rn sh -c 'ip link set lo up && exec xvfb-run -a -s "-screen 0 1920x1080x24" \
    env QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 "$0"' "$player"
echo "Screenshots in $ORV_SCREENSHOT_DIR"
