#!/usr/bin/env bash
# Builds and runs the screenshot test cases (GoogleTest cases and the QML
# screenshot programs), as scripts/test.sh builds and runs tests, with
# ORV_SCREENSHOT_DIR set so that they save their PNGs; then plays the
# application's screenshot scenarios under Xvfb, each inside a fresh network
# namespace with only loopback up, each saving one PNG per state as
# "<NN>-<page>-<state>.png": the pages (pimrose-screenshots) into the folder,
# the whole story with a USB reader and its firmware update
# (pimrose-whole-story) into its "whole-story" subfolder.
# Usage: scripts/screenshots.sh [folder]   (default: build/screenshots/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_TEST_BUILD_DIR:-$root/build-tests}
folder=${1:-$root/build/screenshots}
mkdir -p "$folder"
ORV_SCREENSHOT_DIR=$(cd "$folder" && pwd)
export ORV_SCREENSHOT_DIR
# The scenarios' CTest cases are the programs below, run once each.
"$root/scripts/test.sh" -R "[Ss]creenshot" -E "^pimrose_screenshots$"

play() {
    unshare -rn sh -c 'ip link set lo up && exec xvfb-run -a -s "-noreset -screen 0 1920x1080x24" \
        env QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 "$0"' "$1"
}
play "$build/testbin/pimrose_screenshots/pimrose-screenshots"
ORV_SCREENSHOT_DIR="$ORV_SCREENSHOT_DIR/whole-story" play "$build/testbin/pimrose_whole_story/pimrose-whole-story"
echo "Screenshots in $ORV_SCREENSHOT_DIR"
