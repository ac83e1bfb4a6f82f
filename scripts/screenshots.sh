#!/usr/bin/env bash
# Builds and runs only the screenshot test cases (GoogleTest cases and the QML
# screenshot programs), as scripts/test.sh builds and runs tests, with
# ORV_SCREENSHOT_DIR set so that they save their PNGs.
# Usage: scripts/screenshots.sh [folder]   (default: build/screenshots/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root/build/screenshots}
mkdir -p "$folder"
ORV_SCREENSHOT_DIR=$(cd "$folder" && pwd)
export ORV_SCREENSHOT_DIR
"$root/scripts/test.sh" -R "[Ss]creenshot"
echo "Screenshots in $ORV_SCREENSHOT_DIR"
