#!/usr/bin/env bash
# Draws the windows of KESTRO6 offscreen (no X server) and writes them as PNG
# files, to look at them as a user would:
#   tools/screenshots.sh [OUTPUT_FOLDER] [NAME...]
# The folder defaults to build/screenshots; names pick pictures (all
# otherwise; tools/screenshots/screenshots.cpp lists them). Nothing is
# committed.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
shift || true

if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build -j2 --target kestro_screenshots
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen LC_ALL=C ./build/bin/kestro_screenshots "$out" "$@"
